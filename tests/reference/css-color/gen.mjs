import { cases } from "./cases.mjs";
import { expected } from "./expect.mjs";
const rows = [];
for (const c of cases) {
  let status, code = "", alpha = "";
  if (c.out === null) status = "invalid";
  else if (c.out === "calc" || /calc\(/i.test(c.input)) status = "calc";
  else if (c.out === "context") status = "context";
  else {
    status = "valid";
    const e = expected(c.out);
    code = e.code; alpha = String(e.alpha);
  }
  rows.push([c.file, status, JSON.stringify(c.input), code, alpha].join("\t"));
}
console.log(rows.join("\n"));
