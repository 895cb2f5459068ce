// Stand-ins for the maker's sync service and for one account's application folder on Google Drive.
import { ADDRESSES } from "../../config/app.js";
import { hostOf } from "./standin.js";

const refusal = (status, code) => ({ status, json: { code, error: code } });
const bearerOf = ({ headers }) => headers.authorization?.match(/^Bearer (.+)$/)?.[1];

/** The metadata and the content of a multipart upload; null unless it has exactly that form. */
function readUpload({ headers, body }) {
  const boundary = headers["content-type"]?.match(/^multipart\/related; boundary=(\w+)$/)?.[1];
  const part = `--${boundary}\r\nContent-Type: application/json[^\r]*\r\n\r\n(.*)\r\n`;
  const match = String(body).match(new RegExp(`^${part}${part}--${boundary}--$`, "s"));
  return match && { ...JSON.parse(match[1]), text: match[2] };
}

class Cloud {
  /** The signed-in account, or null. Setting it stands for the sign-in in a browser. */
  email = null;
  /** Oldest first. @type {{id: string, name: string, text: string}[]} */
  files = [];
  /** The access tokens that the Drive accepts. */
  accessTokens = new Set();
  #issued = 0;

  constructor(deviceToken) {
    this.deviceToken = deviceToken;
  }

  add(name, text) {
    const file = { id: `file/${++this.#issued}`, name, text };
    this.files.push(file);
    return file;
  }

  /** The oldest file of that name. */
  file(name) {
    return this.files.find((file) => file.name === name);
  }

  service(request) {
    if (bearerOf(request) !== this.deviceToken) return refusal(401, "unauthorized");
    const route = `${request.method} ${request.url.pathname}`;
    if (route === "GET /cloud/status") return { json: { connected: this.email !== null, email: this.email } };
    if (route === "POST /cloud/ticket") {
      return { json: { url: `${ADDRESSES.sync}/cloud/google/start?t=${JSON.parse(request.body).lang}` } };
    }
    if (this.email === null) return refusal(409, "not_connected");
    if (route === "POST /cloud/disconnect") {
      this.email = null;
      return { json: {} };
    }
    if (route !== "POST /cloud/token") return refusal(404, "not_found");
    const accessToken = `drive-access-${++this.#issued}`;
    this.accessTokens.add(accessToken);
    return { json: { accessToken, expiresIn: 3600, email: this.email } };
  }

  drive(request) {
    if (!this.accessTokens.has(bearerOf(request))) return { status: 401 };
    const { pathname, searchParams: query } = request.url;
    const [, path, id] = pathname.match(/^(.*\/files)(?:\/([^/]+))?$/) ?? [];
    const file = id && this.files.find((each) => each.id === decodeURIComponent(id));
    if (id && !file) return { status: 404 };

    switch (`${request.method} ${path} ${query.get("alt") ?? query.get("uploadType") ?? query.get("spaces")}`) {
      case "GET /drive/v3/files appDataFolder":
        return this.#list(query);
      case "GET /drive/v3/files media":
        return { body: file.text };
      case "POST /upload/drive/v3/files multipart":
        return this.#create(readUpload(request));
      case "PATCH /upload/drive/v3/files media":
        file.text = String(request.body);
        return { json: { id: file.id } };
      default:
        return { status: 400 };
    }
  }

  #list(query) {
    const name = query.get("q").match(/^name = '(.*)' and trashed = false$/)?.[1];
    const files = this.files.filter((file) => file.name === name).map(({ id }) => ({ id }));
    return { json: { files: query.get("orderBy") === "createdTime" ? files : files.reverse() } };
  }

  #create(upload) {
    if (upload?.parents?.[0] !== "appDataFolder") return { status: 400 };
    return { json: { id: this.add(upload.name, upload.text).id } };
  }
}

/** Both answer a page of any origin, as a web view requires. */
const withCors = (service) => (request) => {
  const allowed = { origin: "*", methods: "GET, POST, PATCH", headers: "authorization, content-type" };
  const headers = Object.fromEntries(
    Object.entries(allowed).map(([key, value]) => [`access-control-allow-${key}`, value]),
  );
  return { ...(request.method === "OPTIONS" ? { status: 204 } : service(request)), headers };
};

/** Puts both services on a stand-in. They know one device token. */
export function serveCloud(standIn, deviceToken) {
  const cloud = new Cloud(deviceToken);
  standIn.serve(hostOf(ADDRESSES.sync), withCors(cloud.service.bind(cloud)));
  standIn.serve(hostOf(ADDRESSES.drive), withCors(cloud.drive.bind(cloud)));
  return cloud;
}
