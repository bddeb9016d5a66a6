// Cases of older drafts, which CSS Color 4 no longer has: color() with fewer than three
// components; color() in an RGB space clamped to 0-1; percentages refused in xyz.
export const older = c =>
  /^color\(\S+(\s+[^\s\/]+){0,2}(\s*\/.*)?\)$/.test(c.input) && !/^color\(\S+(\s+[^\s\/]+){3}/.test(c.input) ||
  (c.file === "color-computed" && /^color\((srgb|srgb-linear|a98-rgb|rec2020|prophoto-rgb) /.test(c.input) &&
   c.input.replace(/^color\(\S+ /, "").replace(/\)$/, "").split("/")[0].trim().split(/\s+/).some(v => { const n = parseFloat(v) / (v.endsWith("%") ? 100 : 1); return n < 0 || n > 1; })) ||
  (c.file === "color-invalid" && /^color\(xyz\S* 0% 0 0\)$/.test(c.input));
