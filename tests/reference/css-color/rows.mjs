import { groups } from "./notations.mjs";
import { expected } from "./expect.mjs";
const cpp = s => JSON.stringify(s).replace(/[\u0080-\uffff]/g, c => "\\u" + c.charCodeAt(0).toString(16).toUpperCase().padStart(4, "0"));
for (const [group, rows] of Object.entries(groups)) {
  console.log(`    // ${group}`);
  for (const [name, text, plain] of rows) {
    let code = "", alpha = 0;
    if (plain !== null) ({ code, alpha } = expected(plain));
    console.log(`    QTest::newRow(${cpp(group + ": " + name)}) << QStringLiteral(${cpp(text)}) << ${cpp(code)} << ${Number.isInteger(alpha) ? alpha.toFixed(1) : alpha};`);
  }
}
