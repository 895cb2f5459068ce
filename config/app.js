// The program's identity and every outside address, for the shell, the calculation layer and the page alike.
// The page imports this file as `web/config.js`; the build turns it into `config.h` for the C++ code.

export const IDENTITY = {
  productName: "Mirel Vask",
  packageName: "mirel-vask",
  identifier: "com.mirelvask.app",
  version: "0.5.8",
};

/** The only hosts that the calculation layer may read market data from. */
export const EXCHANGE_HOSTS = {
  bybit: "api.bybit.com",
  okx: "www.okx.com",
  binanceSpot: "data-api.binance.vision",
  binanceUsdFutures: "fapi.binance.com",
  binanceCoinFutures: "dapi.binance.com",
};

/** The maker's services stand under a reserved example domain until the owner supplies real addresses. */
export const ADDRESSES = {
  downloadPage: "https://download.mirelvask.example/",
  media: "https://media.mirelvask.example",
  updateFeed: "https://download.mirelvask.example/desktop/latest.json",
  sync: "https://sync.mirelvask.example",
  relay: "https://relay.mirelvask.example",
  webEdition: "https://app.mirelvask.example",
  drive: "https://www.googleapis.com",
  cursorLinks: "cursor://anysphere.cursor-deeplink",
};

/**
 * Releases must be signed for this key: a minisign public key file in base64 (`base64 -w0 minisign.pub`).
 * Nobody holds the secret half of this one, so no update can be installed until the owner puts a key here.
 */
export const UPDATE_PUBLIC_KEY =
  "dW50cnVzdGVkIGNvbW1lbnQ6IG1pbmlzaWduIHB1YmxpYyBrZXkgMjIzNzVCQjhDNkVFNTBBMgpSV1NpVU83R3VGczNJbEtvTitWbk1xR2ZvUFVCa3FKbytiVjJzdHRBdE5WTEp5STlhRGtTTGJvOAo=";
