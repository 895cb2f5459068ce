// Stand-ins for what a desktop offers to its programs: a tray, a keyring, a service manager, a handler of links.
import { existsSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { promisify } from "node:util";
import dbus from "@homebridge/dbus-native";
import { until } from "./desktop.js";

/**
 * Owns a name on the desktop's session bus.
 * @param {Record<string, Function>} methods by name; each answers `[signature, ...values]`, or nothing to refuse
 */
async function provide(desktop, name, methods) {
  const bus = dbus.sessionBus({ busAddress: desktop.env.DBUS_SESSION_BUS_ADDRESS });
  const { connection } = bus;
  // Calls are taken before the library sees them: it would insist on a description of every interface.
  const [handleReply] = connection.listeners("message");
  connection.removeAllListeners("message").on("error", () => {});
  connection.on("message", (message) => {
    if (message.type !== dbus.messageType.methodCall) return handleReply(message);
    const answer = methods[message.member]?.(...(message.body ?? []));
    if (!answer) return bus.sendError(message, "org.freedesktop.DBus.Error.NotSupported", message.member);
    const [signature, ...body] = answer;
    const reply = { serial: bus.serial++, replySerial: message.serial, destination: message.sender };
    connection.message({ ...reply, type: dbus.messageType.methodReturn, ...(signature && { signature, body }) });
  });
  await promisify(bus.requestName).call(bus, name, 0);
  return { call: promisify(bus.invoke).bind(bus), close: () => connection.end() };
}

const unboxed = ([, [value]]) => value;

/** A tray. Its methods wait for the program's icon and then act on it as a panel does. */
export async function startTray(desktop) {
  let owner;
  const service = await provide(desktop, "org.kde.StatusNotifierWatcher", {
    RegisterStatusNotifierItem(name) {
      owner = name;
      return [];
    },
  });
  const call = async (path, method, signature, ...body) => {
    const [, iface, member] = method.match(/(.*)\.(.*)/);
    const destination = await until(() => owner, "the tray icon");
    return service.call({ destination, path, interface: iface, member, signature, body });
  };
  const property = async (name) =>
    unboxed(
      await call(
        "/StatusNotifierItem",
        "org.freedesktop.DBus.Properties.Get",
        "ss",
        "org.kde.StatusNotifierItem",
        name,
      ),
    );
  const menu = async (member, ...rest) => call(await property("Menu"), `com.canonical.dbusmenu.${member}`, ...rest);
  const items = async () => {
    const entries = await menu("GetGroupProperties", "aias", [1, 2, 3, 4, 5, 6, 7, 8], ["label"]);
    const labelled = entries.map(([id, members]) => ({ id, label: new Map(members).get("label") }));
    return labelled.filter(({ label }) => label).map(({ id, label }) => ({ id, label: unboxed(label) }));
  };
  return {
    close: service.close,
    property,
    tooltip: async () => (await property("ToolTip"))[2],
    labels: async () => (await items()).map(({ label }) => label),
    leftClick: () => call("/StatusNotifierItem", "org.kde.StatusNotifierItem.Activate", "ii", 0, 0),
    /** @param {number} position of the menu item, from 0 */
    choose: async (position) => menu("Event", "isvu", (await items())[position].id, "clicked", ["i", 0], 0),
  };
}

/** A keyring with one unlocked secret, found by exactly these attributes. */
export function startKeyring(desktop, attributes, secret) {
  const [item, session] = ["/org/freedesktop/secrets/collection/login/1", "/org/freedesktop/secrets/session/1"];
  const matches = (asked) => asked.length > 0 && asked.every(([name, value]) => attributes[name] === value);
  return provide(desktop, "org.freedesktop.secrets", {
    GetAll: () => ["a{sv}", []],
    SearchItems: (asked) => ["aoao", matches(asked) ? [item] : [], []],
    OpenSession: (cipher) => cipher === "plain" && ["vo", ["s", ""], session],
    GetSecrets: () => ["a{o(oayays)}", [[item, [session, Buffer.alloc(0), Buffer.from(secret), "text/plain"]]]],
  });
}

/** A service manager that knows the desktop's environment. */
export function startServiceManager(desktop) {
  const variables = Object.entries(desktop.env).map(([name, value]) => `${name}=${value}`);
  return provide(desktop, "org.freedesktop.systemd1", { Get: () => ["v", ["as", variables]] });
}

/**
 * Makes the desktop's handler of these schemes one that only notes the link. Call it before the program starts.
 * @returns {() => string[]} the links opened so far
 */
export function recordLinks(desktop, schemes) {
  const [handler, opened] = [join(desktop.home, "handler"), join(desktop.home, "opened")];
  const applications = join(desktop.env.XDG_DATA_HOME, "applications");
  mkdirSync(applications, { recursive: true });
  writeFileSync(handler, `#!/bin/sh\necho "$1" >> ${opened}\n`, { mode: 0o755 });
  writeFileSync(join(applications, "handler.desktop"), `[Desktop Entry]\nType=Application\nExec=${handler} %u\n`);
  const defaults = schemes.map((scheme) => `x-scheme-handler/${scheme}=handler.desktop\n`);
  writeFileSync(join(applications, "mimeapps.list"), `[Default Applications]\n${defaults.join("")}`);
  return () => (existsSync(opened) ? readFileSync(opened, "utf8").trim().split("\n") : []);
}
