// Holds values to the types that a declaration file gives them, read with the TypeScript compiler itself, so that
// what a test checks is the very declaration that the page's code is checked against.
import ts from "typescript";

/**
 * The types of one declaration file.
 * @param {string} file
 */
export function readDeclarations(file) {
  const program = ts.createProgram([file], {
    strict: true,
    noEmit: true,
    skipLibCheck: true,
    target: ts.ScriptTarget.ES2022,
    lib: ["lib.es2023.d.ts", "lib.dom.d.ts"],
    types: [],
  });
  const problems = ts.getPreEmitDiagnostics(program).map((d) => ts.flattenDiagnosticMessageText(d.messageText, "\n"));
  if (problems.length > 0) throw new Error(`${file}: ${problems.join("; ")}`);
  const checker = program.getTypeChecker();
  const source = program.getSourceFile(file);
  const module = source && checker.getSymbolAtLocation(source);
  if (!source || !module) throw new Error(`${file} declares no module`);

  /** @param {string} name an exported type */
  const typeNamed = (name) => {
    const symbol = checker.getExportsOfModule(module).find((each) => each.name === name);
    if (!symbol) throw new Error(`${file} exports no ${name}`);
    return checker.getDeclaredTypeOfSymbol(symbol);
  };
  /**
   * The declarations of a member in this file, by their place in it: "Interface.member", or "line 12.member" inside
   * a type without a name. A member of an intersection has one in each part that declares it.
   * @param {ts.Symbol} symbol
   */
  const ownMembers = (symbol) =>
    (symbol.declarations ?? [])
      .filter((declaration) => declaration.getSourceFile() === source)
      .map((declaration) => {
        const owner = ts.isInterfaceDeclaration(declaration.parent) ? declaration.parent.name.text : null;
        const line = source.getLineAndCharacterOfPosition(declaration.getStart()).line + 1;
        return `${owner ?? `line ${line}`}.${symbol.name}`;
      });

  return { checker, typeNamed, ownMembers, allMembers: () => membersIn(checker, source, ownMembers) };
}

/** Every member that the file declares in an object type of its own. */
function membersIn(checker, source, ownMembers) {
  const names = new Set();
  const visit = (node) => {
    // A member declared `?: undefined` is one that must be absent.
    const absent = node.type?.kind === ts.SyntaxKind.UndefinedKeyword;
    if (ts.isPropertySignature(node) && !absent) {
      const symbol = checker.getSymbolAtLocation(node.name);
      for (const name of symbol ? ownMembers(symbol) : []) names.add(name);
    }
    ts.forEachChild(node, visit);
  };
  visit(source);
  return names;
}

/**
 * The ways in which a value strays from a type; none when it fits. A member that the type does not declare is one
 * of them, so the declarations stay complete. Each declared member that the value has is added to `seen`.
 * @param {ReturnType<typeof readDeclarations>} declarations
 * @param {unknown} value
 * @param {ts.Type} type
 * @param {Set<string>} seen
 * @param {string} [path]
 * @returns {string[]}
 */
export function strays(declarations, value, type, seen, path = "answer") {
  const { checker, ownMembers } = declarations;
  const kind = value === null ? "null" : Array.isArray(value) ? "an array" : typeof value;
  const shown = typeof value === "string" || typeof value === "number" ? ` ${JSON.stringify(value)}` : "";
  const wrong = () => [`${path} is ${kind}${shown}, declared ${checker.typeToString(type)}`];
  const { flags } = type;

  if (flags & (ts.TypeFlags.Any | ts.TypeFlags.Unknown)) return [];
  if (flags & ts.TypeFlags.Boolean) return typeof value === "boolean" ? [] : wrong();
  if (type.isUnion()) {
    let closest = wrong();
    for (const member of type.types) {
      const mine = new Set();
      const found = strays(declarations, value, member, mine, path);
      if (found.length === 0) {
        for (const name of mine) seen.add(name);
        return [];
      }
      // The member that the value fits best says the most; a wrong kind of value says little.
      if (!found[0].endsWith(`declared ${checker.typeToString(member)}`) && found.length <= closest.length)
        closest = found;
    }
    return closest;
  }
  if (flags & ts.TypeFlags.Null) return value === null ? [] : wrong();
  if (flags & ts.TypeFlags.Undefined) return value === undefined ? [] : wrong();
  if (flags & ts.TypeFlags.String) return typeof value === "string" ? [] : wrong();
  if (flags & ts.TypeFlags.Number) return typeof value === "number" ? [] : wrong();
  if (type.isStringLiteral() || type.isNumberLiteral()) return value === type.value ? [] : wrong();
  if (flags & ts.TypeFlags.BooleanLiteral) return value === (checker.typeToString(type) === "true") ? [] : wrong();
  if (!(flags & ts.TypeFlags.Object) && !type.isIntersection())
    throw new Error(`${path}: cannot read ${checker.typeToString(type)}`);

  if (checker.isTupleType(type)) {
    const items = checker.getTypeArguments(/** @type {ts.TypeReference} */ (type));
    if (!Array.isArray(value) || value.length !== items.length) return wrong();
    return items.flatMap((item, i) => strays(declarations, value[i], item, seen, `${path}[${i}]`));
  }
  if (checker.isArrayType(type)) {
    if (!Array.isArray(value)) return wrong();
    const [item] = checker.getTypeArguments(/** @type {ts.TypeReference} */ (type));
    return value.flatMap((each, i) => strays(declarations, each, item, seen, `${path}[${i}]`));
  }
  // A class of the platform, such as a compiled module or a typed array: its instances are what is declared.
  const platformClass = checker.typeToString(type).match(/^WebAssembly\.(\w+)$/);
  if (platformClass) return value instanceof WebAssembly[platformClass[1]] ? [] : wrong();
  if (checker.typeToString(type).startsWith("Float64Array")) return value instanceof Float64Array ? [] : wrong();
  if (kind !== "object") return wrong();

  const record = /** @type {Record<string, unknown>} */ (value);
  const found = [];
  const declared = new Set();
  for (const member of checker.getPropertiesOfType(type)) {
    declared.add(member.name);
    const optional = (member.flags & ts.SymbolFlags.Optional) !== 0;
    if (!(member.name in record)) {
      if (!optional) found.push(`${path}.${member.name} is missing`);
      continue;
    }
    for (const name of ownMembers(member)) seen.add(name);
    found.push(
      ...strays(declarations, record[member.name], checker.getTypeOfSymbol(member), seen, `${path}.${member.name}`),
    );
  }
  const index = checker.getIndexInfosOfType(type).find((info) => info.keyType.flags & ts.TypeFlags.String);
  for (const key of Object.keys(record).filter((each) => !declared.has(each))) {
    if (index) found.push(...strays(declarations, record[key], index.type, seen, `${path}[${JSON.stringify(key)}]`));
    else found.push(`${path}.${key} is not declared`);
  }
  return found;
}
