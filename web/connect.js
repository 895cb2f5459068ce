// Starts the calculation layer as soon as the page begins to load, so that the worker and its WebAssembly start while
// the interface's modules are still arriving. app.js takes up the same connection.
import { connect } from "./ui/api.js";

connect();
