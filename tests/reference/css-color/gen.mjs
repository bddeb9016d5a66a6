// Writes wpt.tsv, which tests/tst_webplatformcases.cpp reads: each case's file, status, text
// (as a JSON string) and, for a valid one, the code and alpha it reads as. The test runs the
// valid and invalid cases; calc (calc() or a value that needs a document), context
// (currentcolor and the like) and older (cases of older drafts) are there to be counted, not run.
import { cases } from "./cases.mjs";
import { expected } from "./expect.mjs";
import { older } from "./older.mjs";
const rows = [];
for (const c of cases) {
  let status, code = "", alpha = "";
  if (c.out === "calc" || /calc\(/i.test(c.input)) status = "calc";
  else if (c.out === "context") status = "context";
  else if (older(c)) status = "older";
  else if (c.out === null) status = "invalid";
  else {
    status = "valid";
    const e = expected(c.out);
    code = e.code; alpha = String(e.alpha);
  }
  rows.push([c.file, status, JSON.stringify(c.input), code, alpha].join("\t"));
}
console.log(rows.join("\n"));
