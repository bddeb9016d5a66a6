// The rows of tests/tst_copyas.cpp's notationsWriteAsColorJs: each color converted by
// Color.js, written to the decimals the program starts from (fewer when they are trailing
// zeros), a hue of 0 for a color without chroma. Where the program needs more digits to read back
// as the same code, the row says how many more.
import Color from "colorjs.io";

const colors = [["0080FF"], ["12000A"], ["FFFFFF"], ["000000"], ["FF0001", { hwb: 1 }], ["0A505A", { hwb: 1 }], ["336699"]];
const fixed = (v, d) => {
  let t = (Number.isNaN(v) ? 0 : v).toFixed(d);
  if (t.includes(".")) t = t.replace(/0+$/, "").replace(/\.$/, "");
  return t === "-0" ? "0" : t;
};
const hue = (h, d, chroma) => (chroma === "0" ? "0" : fixed(h, d) === "360" ? "0" : fixed(h, d));
for (const [code, more = {}] of colors) {
  const hwbDigits = more.hwb ?? 0;
  const c = new Color("#" + code);
  const [hh, w, b] = c.to("hwb").coords;
  const lab = c.to("lab").coords;
  const lch = c.to("lch").coords;
  const oklab = c.to("oklab").coords;
  const oklch = c.to("oklch").coords;
  const p3 = c.to("p3").coords;
  const lchC = fixed(lch[1], 2), oklchC = fixed(oklch[1], 4);
  const written = {
    "hwb": `hwb(${hue(hh, hwbDigits, w + b >= 100 ? "0" : "")} ${fixed(w, hwbDigits)}% ${fixed(b, hwbDigits)}%)`,
    "lab": `lab(${fixed(lab[0], 2)} ${fixed(lab[1], 2)} ${fixed(lab[2], 2)})`,
    "lch": `lch(${fixed(lch[0], 2)} ${lchC} ${hue(lch[2], 2, lchC)})`,
    "oklab": `oklab(${fixed(oklab[0] * 100, 2)}% ${fixed(oklab[1], 4)} ${fixed(oklab[2], 4)})`,
    "oklch": `oklch(${fixed(oklch[0] * 100, 2)}% ${oklchC} ${hue(oklch[2], 2, oklchC)})`,
    "display-p3": `color(display-p3 ${p3.map(v => fixed(v, 3)).join(" ")})`,
  };
  const [r, g, bl] = [0, 2, 4].map(i => parseInt(code.slice(i, i + 2), 16));
  for (const [name, text] of Object.entries(written))
    console.log(`    QTest::newRow("${name}: ${code}") << "${name}" << rgb(${r}, ${g}, ${bl}) << "${text}";`);
}
