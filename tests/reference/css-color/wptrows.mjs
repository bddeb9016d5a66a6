import { cases } from "./cases.mjs";
import { expected } from "./expect.mjs";
const cpp = s => JSON.stringify(s).replace(/[\u0080-\uffff]/g, c => "\\u" + c.charCodeAt(0).toString(16).toUpperCase().padStart(4, "0"));
const dbl = a => (Number.isInteger(a) ? a.toFixed(1) : String(a));
// Cases of older drafts, which CSS Color 4 no longer has: color() with fewer than three
// components; color() in an RGB space clamped to 0-1; percentages refused in xyz.
const older = c =>
  /^color\(\S+(\s+[^\s\/]+){0,2}(\s*\/.*)?\)$/.test(c.input) && !/^color\(\S+(\s+[^\s\/]+){3}/.test(c.input) ||
  (c.file === "color-computed" && /^color\((srgb|srgb-linear|a98-rgb|rec2020|prophoto-rgb) /.test(c.input) &&
   c.input.replace(/^color\(\S+ /, "").replace(/\)$/, "").split("/")[0].trim().split(/\s+/).some(v => { const n = parseFloat(v) / (v.endsWith("%") ? 100 : 1); return n < 0 || n > 1; })) ||
  (c.file === "color-invalid" && /^color\(xyz\S* 0% 0 0\)$/.test(c.input));
const seen = new Set();
const counts = {};
const out = [];
for (const c of cases) {
  const k = counts[c.file] ??= { run: 0, calc: 0, context: 0, older: 0, dup: 0 };
  if (c.out === "calc" || /calc\(/i.test(c.input)) { k.calc++; continue; }
  if (c.out === "context") { k.context++; continue; }
  if (older(c)) { k.older++; if (process.env.OLDER) console.error("OLDER\t" + c.file + "\t" + JSON.stringify(c.input)); continue; }
  k.run++;
  if (seen.has(c.input)) { k.dup++; continue; }
  seen.add(c.input);
  let code = "", alpha = 0;
  if (c.out !== null) ({ code, alpha } = expected(c.out));
  out.push(`    QTest::newRow(${cpp(c.file + ": " + c.input)}) << QStringLiteral(${cpp(c.input)}) << ${cpp(code)} << ${dbl(alpha)};`);
}
console.log(out.join("\n"));
console.error(JSON.stringify(counts, null, 1));
