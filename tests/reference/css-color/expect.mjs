// Expected 8-bit sRGB codes from Color.js: the color parsed by Color.js, the parse-time clamps of
// CSS Color 4 applied, brought into sRGB by toGamutCSS (CSS Color 4's gamut mapping), each channel
// held as a 32-bit float (Math.fround), then rounded, halves up.
import Color from "colorjs.io";
import { toGamutCSS } from "colorjs.io/src/toGamut.js";
import inGamut from "colorjs.io/src/inGamut.js";

const clamp = (v, lo, hi) => Math.min(Math.max(v, lo), hi);
const num = v => (v === null || v === undefined || Number.isNaN(v) ? 0 : v);

export function expected(text) {
  const c = new Color(text);
  let coords = c.coords.map(num);
  const id = c.space.id;
  const legacyRgb = /^\s*rgba?\(/i.test(text);
  if (id === "srgb" && legacyRgb) coords = coords.map(v => clamp(v, 0, 1));
  if (id === "hsl") coords = [coords[0], clamp(coords[1], 0, 100), clamp(coords[2], 0, 100)];
  if (id === "hwb") coords = [coords[0], clamp(coords[1], 0, 100), clamp(coords[2], 0, 100)];
  if (id === "lab") coords[0] = clamp(coords[0], 0, 100);
  if (id === "lch") { coords[0] = clamp(coords[0], 0, 100); coords[1] = Math.max(coords[1], 0); }
  if (id === "oklab") coords[0] = clamp(coords[0], 0, 1);
  if (id === "oklch") { coords[0] = clamp(coords[0], 0, 1); coords[1] = Math.max(coords[1], 0); }
  const alpha = clamp(num(c.alpha), 0, 1);
  const color = new Color(id, coords, alpha);
  let srgb = color.to("srgb");
  if (!inGamut(srgb, "srgb", { epsilon: 0 })) srgb = toGamutCSS(color, { space: "srgb" });
  const bytes = srgb.coords.map(v => Math.round(Math.fround(clamp(num(v) * 255, 0, 255))));
  return { code: bytes.map(b => b.toString(16).padStart(2, "0").toUpperCase()).join(""), alpha };
}
