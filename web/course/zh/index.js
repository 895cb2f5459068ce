import m00 from "./m00.js";
import m01 from "./m01.js";
import m02 from "./m02.js";
import m03 from "./m03.js";
import m04 from "./m04.js";
import m05 from "./m05.js";
import m06 from "./m06.js";
import m07 from "./m07.js";
import m08 from "./m08.js";
import m09 from "./m09.js";
import m10 from "./m10.js";
import m11 from "./m11.js";
import m12 from "./m12.js";
import m13 from "./m13.js";
import m14 from "./m14.js";

export { default as TERMS } from "./glossary.js";

export const MODULES = { m00, m01, m02, m03, m04, m05, m06, m07, m08, m09, m10, m11, m12, m13, m14 };
