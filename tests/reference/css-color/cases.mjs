// The parsing cases of web-platform-tests css/css-color/parsing, as stored in the index
// (file, kind, input, expected serialization or null for invalid).
export const cases = [];
const valid = (file, input, out) => cases.push({file, kind: "valid", input, out: out ?? input});
const invalid = (file, input) => cases.push({file, kind: "invalid", input, out: null});

// color-valid-rgb.html
{
const f = "color-valid-rgb";
for (const [i, o] of [
["rgb(none none none)", "rgb(0, 0, 0)"],
["rgb(none none none / none)", "rgba(0, 0, 0, 0)"],
["rgb(128 none none)", "rgb(128, 0, 0)"],
["rgb(128 none none / none)", "rgba(128, 0, 0, 0)"],
["rgb(none none none / .5)", "rgba(0, 0, 0, 0.5)"],
["rgb(20% none none)", "rgb(51, 0, 0)"],
["rgb(20% none none / none)", "rgba(51, 0, 0, 0)"],
["rgb(none none none / 50%)", "rgba(0, 0, 0, 0.5)"],
["rgba(none none none)", "rgb(0, 0, 0)"],
["rgba(none none none / none)", "rgba(0, 0, 0, 0)"],
["rgba(128 none none)", "rgb(128, 0, 0)"],
["rgba(128 none none / none)", "rgba(128, 0, 0, 0)"],
["rgba(none none none / .5)", "rgba(0, 0, 0, 0.5)"],
["rgba(20% none none)", "rgb(51, 0, 0)"],
["rgba(20% none none / none)", "rgba(51, 0, 0, 0)"],
["rgba(none none none / 50%)", "rgba(0, 0, 0, 0.5)"],
["rgb(-2 3 4)", "rgb(0, 3, 4)"],
["rgb(-20% 20% 40%)", "rgb(0, 51, 102)"],
["rgb(257 30 40)", "rgb(255, 30, 40)"],
["rgb(250% 20% 40%)", "rgb(255, 51, 102)"],
["rgba(-2 3 4)", "rgb(0, 3, 4)"],
["rgba(-20% 20% 40%)", "rgb(0, 51, 102)"],
["rgba(257 30 40)", "rgb(255, 30, 40)"],
["rgba(250% 20% 40%)", "rgb(255, 51, 102)"],
["rgba(-2 3 4 / .5)", "rgba(0, 3, 4, 0.5)"],
["rgba(-20% 20% 40% / 50%)", "rgba(0, 51, 102, 0.5)"],
["rgba(257 30 40 / 50%)", "rgba(255, 30, 40, 0.5)"],
["rgba(250% 20% 40% / .5)", "rgba(255, 51, 102, 0.5)"],
["rgb(calc(infinity), 0, 0)", "rgb(255, 0, 0)"],
["rgb(0, calc(infinity), 0)", "rgb(0, 255, 0)"],
["rgb(0, 0, calc(infinity))", "rgb(0, 0, 255)"],
["rgba(0, 0, 0, calc(infinity))", "rgb(0, 0, 0)"],
["rgb(calc(-infinity), 0, 0)", "rgb(0, 0, 0)"],
["rgb(0, calc(-infinity), 0)", "rgb(0, 0, 0)"],
["rgb(0, 0, calc(-infinity))", "rgb(0, 0, 0)"],
["rgba(0, 0, 0, calc(-infinity))", "rgba(0, 0, 0, 0)"],
["rgb(calc(NaN), 0, 0)", "rgb(calc(NaN), 0, 0)"],
["rgb(0, calc(NaN), 0)", "rgb(0, calc(NaN), 0)"],
["rgb(0, 0, calc(NaN))", "rgb(0, 0, calc(NaN))"],
["rgba(0, 0, 0, calc(NaN))", "rgba(0, 0, 0, calc(NaN))"],
["rgb(calc(0 / 0), 0, 0)", "rgb(calc(NaN), 0, 0)"],
["rgb(0, calc(0 / 0), 0)", "rgb(0, calc(NaN), 0)"],
["rgb(0, 0, calc(0 / 0))", "rgb(0, 0, calc(NaN))"],
["rgba(0, 0, 0, calc(0 / 0))", "rgba(0, 0, 0, calc(NaN))"],
]) valid(f, i, o);
}

// color-valid-hsl.html
{
const f = "color-valid-hsl";
for (const [i, o] of [
["hsl(120 30% 50%)", "rgb(89, 166, 89)"],
["hsl(120 30% 50% / 0.5)", "rgba(89, 166, 89, 0.5)"],
["hsl(none none none)", "hsl(none none none)"],
["hsl(0 0% 0%)", "rgb(0, 0, 0)"],
["hsl(none none none / none)", "hsl(none none none / none)"],
["hsl(0 0% 0% / 0)", "rgba(0, 0, 0, 0)"],
["hsla(none none none)", "hsl(none none none)"],
["hsla(0 0% 0%)", "rgb(0, 0, 0)"],
["hsla(none none none / none)", "hsl(none none none / none)"],
["hsla(0 0% 0% / 0)", "rgba(0, 0, 0, 0)"],
["hsl(120 none none)", "hsl(120 none none)"],
["hsl(120 0% 0%)", "rgb(0, 0, 0)"],
["hsl(120 80% none)", "hsl(120 80 none)"],
["hsl(120 80% 0%)", "rgb(0, 0, 0)"],
["hsl(120 none 50%)", "hsl(120 none 50)"],
["hsl(120 0% 50%)", "rgb(128, 128, 128)"],
["hsl(120 100% 50% / none)", "hsl(120 100 50 / none)"],
["hsl(120 100% 50% / 0)", "rgba(0, 255, 0, 0)"],
["hsl(none 100% 50%)", "hsl(none 100 50)"],
["hsl(0 100% 50%)", "rgb(255, 0, 0)"],
["hsl(10 100% 50%)", "rgb(255, 43, 0)"],
["hsl(0 0% 49.99999%)", "rgb(127, 127, 127)"],
["hsl(0 0% 49.999999%)", "rgb(128, 128, 128)"],
["hsl(120 30 50)", "rgb(89, 166, 89)"],
["hsl(120 30 50 / 0.5)", "rgba(89, 166, 89, 0.5)"],
["hsl(120 30% 50)", "rgb(89, 166, 89)"],
["hsl(120 30% 50 / 0.5)", "rgba(89, 166, 89, 0.5)"],
["hsl(120 30 50%)", "rgb(89, 166, 89)"],
["hsl(120 30 50% / 0.5)", "rgba(89, 166, 89, 0.5)"],
["hsl(120 none 50)", "hsl(120 none 50)"],
["hsl(120 none 50 / 0.5)", "hsl(120 none 50 / 0.5)"],
["hsl(120 30 none)", "hsl(120 30 none)"],
["hsl(120 30 none / 0.5)", "hsl(120 30 none / 0.5)"],
["hsl(120 30 50 / none)", "hsl(120 30 50 / none)"],
["hsl(0 -50% 40%)", "rgb(102, 102, 102)"],
["hsl(30 -50% 60)", "rgb(153, 153, 153)"],
["hsl(0 -50 40%)", "rgb(102, 102, 102)"],
["hsl(30 -50 60)", "rgb(153, 153, 153)"],
["hsl(calc(infinity) 100% 50%)", "rgb(255, 0, 0)"],
["hsl(calc(-infinity) 100% 50%)", "rgb(255, 0, 0)"],
["hsl(calc(0 / 0) 100% 50%)", "rgb(255, 0, 0)"],
["hsl(90 50% 50% / calc(infinity))", "rgb(128, 191, 64)"],
["hsl(90 50% 50% / calc(-infinity))", "rgba(128, 191, 64, 0)"],
["hsl(90 50% 50% / calc(0 / 0))", "rgba(128, 191, 64, 0)"],
["hsl(90 50% 50% / calc(NaN))", "rgba(128, 191, 64, 0)"],
["hsl(calc(50deg + (sign(1em - 10px) * 10deg)), 0%, 0%, 50%)", "calc"],
["hsla(calc(50deg + (sign(1em - 10px) * 10deg)), 0%, 0%, 50%)", "calc"],
["hsl(calc(50 + (sign(1em - 10px) * 10)), 0%, 0%, 50%)", "calc"],
["hsla(calc(50 + (sign(1em - 10px) * 10)), 0%, 0%, 50%)", "calc"],
["hsl(0deg, 0%, 0%, calc(50% + (sign(1em - 10px) * 10%)))", "calc"],
["hsla(0deg, 0%, 0%, calc(50% + (sign(1em - 10px) * 10%)))", "calc"],
["hsl(0, 0%, 0%, calc(50% + (sign(1em - 10px) * 10%)))", "calc"],
["hsla(0, 0%, 0%, calc(50% + (sign(1em - 10px) * 10%)))", "calc"],
["hsl(calc(50deg + (sign(1em - 10px) * 10deg)) 0% 0% / 50%)", "calc"],
["hsla(calc(50deg + (sign(1em - 10px) * 10deg)) 0% 0% / 50%)", "calc"],
["hsl(calc(50 + (sign(1em - 10px) * 10)) 0 0 / 0.5)", "calc"],
["hsla(calc(50 + (sign(1em - 10px) * 10)) 0 0 / 0.5)", "calc"],
["hsl(0deg 0% 0% / calc(50% + (sign(1em - 10px) * 10%)))", "calc"],
["hsla(0deg 0% 0% / calc(50% + (sign(1em - 10px) * 10%)))", "calc"],
["hsl(0 0 0 / calc(0.75 + (sign(1em - 10px) * 0.1)))", "calc"],
["hsla(0 0 0 / calc(0.75 + (sign(1em - 10px) * 0.1)))", "calc"],
["hsla(calc(50deg + (sign(1em - 10px) * 10deg)) -100 300 / 0.5)", "calc"],
["hsla(calc(50deg + (sign(1em - 10px) * 10deg)) -100% 300% / 0.5)", "calc"],
]) valid(f, i, o);
}

// color-valid-hwb.html
{
const f = "color-valid-hwb";
for (const [i, o] of [
["hwb(120 30% 50%)", "rgb(77, 128, 77)"],
["hwb(120 30% 50% / 0.5)", "rgba(77, 128, 77, 0.5)"],
["hwb(none none none)", "hwb(none none none)"],
["hwb(0 0% 0%)", "rgb(255, 0, 0)"],
["hwb(none none none / none)", "hwb(none none none / none)"],
["hwb(0 0% 0% / 0)", "rgba(255, 0, 0, 0)"],
["hwb(120 none none)", "hwb(120 none none)"],
["hwb(120 0% 0%)", "rgb(0, 255, 0)"],
["hwb(120 80% none)", "hwb(120 80 none)"],
["hwb(120 80% 0%)", "rgb(204, 255, 204)"],
["hwb(120 none 50%)", "hwb(120 none 50)"],
["hwb(120 0% 50%)", "rgb(0, 128, 0)"],
["hwb(120 30% 50% / none)", "hwb(120 30 50 / none)"],
["hwb(120 30% 50% / 0)", "rgba(77, 128, 77, 0)"],
["hwb(none 100% 50% / none)", "hwb(none 100 50 / none)"],
["hwb(0 100% 50% / 0)", "rgba(170, 170, 170, 0)"],
["hwb(120 30 50)", "rgb(77, 128, 77)"],
["hwb(120 30 50 / 0.5)", "rgba(77, 128, 77, 0.5)"],
["hwb(120 30% 50)", "rgb(77, 128, 77)"],
["hwb(120 30% 50 / 0.5)", "rgba(77, 128, 77, 0.5)"],
["hwb(120 30 50%)", "rgb(77, 128, 77)"],
["hwb(120 30 50% / 0.5)", "rgba(77, 128, 77, 0.5)"],
["hwb(120 none 50)", "hwb(120 none 50)"],
["hwb(120 none 50 / 0.5)", "hwb(120 none 50 / 0.5)"],
["hwb(120 30 none)", "hwb(120 30 none)"],
["hwb(120 30 none / 0.5)", "hwb(120 30 none / 0.5)"],
["hwb(120 30 50 / none)", "hwb(120 30 50 / none)"],
["hwb(320deg 30% 40%)", "rgb(153, 77, 128)"],
["hwb(0deg 10% 50%)", "rgb(128, 26, 26)"],
["hwb(120deg 10% 50%)", "rgb(26, 128, 26)"],
["hwb(0 20% 100%)", "rgb(43, 43, 43)"],
["hwb(calc(infinity) 20% 10%)", "rgb(230, 51, 51)"],
["hwb(calc(-infinity) 20% 10%)", "rgb(230, 51, 51)"],
["hwb(calc(0 / 0) 20% 10%)", "rgb(230, 51, 51)"],
["hwb(90 20% 10% / calc(infinity))", "rgb(140, 230, 51)"],
["hwb(90 20% 10% / calc(-infinity))", "rgba(140, 230, 51, 0)"],
["hwb(90 20% 10% / calc(0 / 0))", "rgba(140, 230, 51, 0)"],
["hwb(90 20% 10% / calc(NaN))", "rgba(140, 230, 51, 0)"],
["hwb(calc(110deg + (sign(1em - 10px) * 10deg)) 30% 50% / 50%)", "calc"],
["hwb(calc(110 + (sign(1em - 10px) * 10)) 30 50 / 0.5)", "calc"],
["hwb(120deg 30% 50% / calc(50% + (sign(1em - 10px) * 10%)))", "calc"],
["hwb(120 30 50 / calc(0.75 + (sign(1em - 10px) * 0.1)))", "calc"],
]) valid(f, i, o);
}

// color-valid-lab.html (same cases as color-computed-lab.html's first part)
const labValid = [
["lab(0 0 0)", "lab(0 0 0)"], ["lab(0 0 0 / 1)", "lab(0 0 0)"], ["lab(0 0 0 / 0.5)", "lab(0 0 0 / 0.5)"],
["lab(20 0 10/0.5)", "lab(20 0 10 / 0.5)"], ["lab(20 0 10/50%)", "lab(20 0 10 / 0.5)"],
["lab(400 0 10/50%)", "lab(100 0 10 / 0.5)"], ["lab(50 -160 160)", "lab(50 -160 160)"],
["lab(50 -200 200)", "lab(50 -200 200)"], ["lab(0 0 0 / -10%)", "lab(0 0 0 / 0)"],
["lab(0 0 0 / 110%)", "lab(0 0 0)"], ["lab(0 0 0 / 300%)", "lab(0 0 0)"], ["lab(-40 0 0)", "lab(0 0 0)"],
["lab(50 -20 0)", "lab(50 -20 0)"], ["lab(50 0 -20)", "lab(50 0 -20)"],
["lab(calc(50 * 3) calc(0.5 - 1) calc(1.5) / calc(-0.5 + 1))", "lab(100 -0.5 1.5 / 0.5)"],
["lab(calc(-50 * 3) calc(0.5 + 1) calc(-1.5) / calc(-0.5 * 2))", "lab(0 1.5 -1.5 / 0)"],
["lab(none none none / none)", "lab(none none none / none)"], ["lab(none none none)", "lab(none none none)"],
["lab(20 none none / none)", "lab(20 none none / none)"], ["lab(none none none / 0.5)", "lab(none none none / 0.5)"],
["lab(0 0 0 / none)", "lab(0 0 0 / none)"],
["lab(calc(Infinity) 0 0)", "lab(100 0 0)"], ["lab(50 calc(Infinity) 0)", "calc"], ["lab(50 calc(-Infinity) 0)", "calc"],
["oklab(0 0 0)", "oklab(0 0 0)"], ["oklab(0 0 0 / 1)", "oklab(0 0 0)"], ["oklab(0 0 0 / 0.5)", "oklab(0 0 0 / 0.5)"],
["oklab(0.2 0 0.1/0.5)", "oklab(0.2 0 0.1 / 0.5)"], ["oklab(0.2 0 0.1/50%)", "oklab(0.2 0 0.1 / 0.5)"],
["oklab(4 0 0.1/50%)", "oklab(1 0 0.1 / 0.5)"], ["oklab(0.5 -1.6 1.6)", "oklab(0.5 -1.6 1.6)"],
["oklab(0.5 -2 2)", "oklab(0.5 -2 2)"], ["oklab(0 0 0 / -10%)", "oklab(0 0 0 / 0)"],
["oklab(0 0 0 / 110%)", "oklab(0 0 0)"], ["oklab(0 0 0 / 300%)", "oklab(0 0 0)"], ["oklab(-0.4 0 0)", "oklab(0 0 0)"],
["oklab(0.5 -2 0)", "oklab(0.5 -2 0)"], ["oklab(0.5 0 -2)", "oklab(0.5 0 -2)"],
["oklab(calc(0.5 * 3) calc(0.5 - 1) calc(1.5) / calc(-0.5 + 1))", "oklab(1 -0.5 1.5 / 0.5)"],
["oklab(calc(-0.5 * 3) calc(0.5 + 1) calc(-1.5) / calc(-0.5 * 2))", "oklab(0 1.5 -1.5 / 0)"],
["oklab(none none none / none)", "oklab(none none none / none)"], ["oklab(none none none)", "oklab(none none none)"],
["oklab(0.2 none none / none)", "oklab(0.2 none none / none)"], ["oklab(none none none / 0.5)", "oklab(none none none / 0.5)"],
["oklab(0 0 0 / none)", "oklab(0 0 0 / none)"],
["oklab(calc(Infinity) 0 0)", "oklab(1 0 0)"], ["oklab(0.5 calc(Infinity) 0)", "calc"], ["oklab(0.5 calc(-Infinity) 0)", "calc"],
["lch(0 0 0deg)", "lch(0 0 0)"], ["lch(0 0 0deg / 1)", "lch(0 0 0)"], ["lch(0 0 0deg / 0.5)", "lch(0 0 0 / 0.5)"],
["lch(100 230 0deg / 0.5)", "lch(100 230 0 / 0.5)"], ["lch(20 50 20deg/0.5)", "lch(20 50 20 / 0.5)"],
["lch(20 50 20deg/50%)", "lch(20 50 20 / 0.5)"], ["lch(10 20 20deg / -10%)", "lch(10 20 20 / 0)"],
["lch(10 20 20deg / 110%)", "lch(10 20 20)"], ["lch(10 20 1.28rad)", "lch(10 20 73.3386)"],
["lch(10 20 380deg)", "lch(10 20 20)"], ["lch(10 20 -340deg)", "lch(10 20 20)"], ["lch(10 20 740deg)", "lch(10 20 20)"],
["lch(10 20 -700deg)", "lch(10 20 20)"], ["lch(-40 0 0)", "lch(0 0 0)"], ["lch(20 -20 0)", "lch(20 0 0)"],
["lch(0 0 0 / 0.5)", "lch(0 0 0 / 0.5)"], ["lch(10 20 20 / 110%)", "lch(10 20 20)"], ["lch(10 20 -700)", "lch(10 20 20)"],
["lch(calc(50 * 3) calc(0.5 - 1) calc(20deg * 2) / calc(-0.5 + 1))", "lch(100 0 40 / 0.5)"],
["lch(calc(-50 * 3) calc(0.5 + 1) calc(-20deg * 2) / calc(-0.5 * 2))", "lch(0 1.5 320 / 0)"],
["lch(none none none / none)", "lch(none none none / none)"], ["lch(none none none)", "lch(none none none)"],
["lch(20 none none / none)", "lch(20 none none / none)"], ["lch(none none none / 0.5)", "lch(none none none / 0.5)"],
["lch(0 0 0 / none)", "lch(0 0 0 / none)"],
["lch(calc(Infinity) 0 0)", "lch(100 0 0)"], ["lch(50 calc(Infinity) 0)", "calc"], ["lch(50 calc(-Infinity) 0)", "lch(50 0 0)"],
["oklch(0 0 0deg)", "oklch(0 0 0)"], ["oklch(0 0 0deg / 1)", "oklch(0 0 0)"], ["oklch(0 0 0deg / 0.5)", "oklch(0 0 0 / 0.5)"],
["oklch(1 2.3 0deg / 0.5)", "oklch(1 2.3 0 / 0.5)"], ["oklch(0.2 0.5 20deg/0.5)", "oklch(0.2 0.5 20 / 0.5)"],
["oklch(0.2 0.5 20deg/50%)", "oklch(0.2 0.5 20 / 0.5)"], ["oklch(0.1 0.2 20deg / -10%)", "oklch(0.1 0.2 20 / 0)"],
["oklch(0.1 0.2 20deg / 110%)", "oklch(0.1 0.2 20)"], ["oklch(0.1 0.2 1.28rad)", "oklch(0.1 0.2 73.3386)"],
["oklch(0.1 0.2 380deg)", "oklch(0.1 0.2 20)"], ["oklch(0.1 0.2 -340deg)", "oklch(0.1 0.2 20)"],
["oklch(0.1 0.2 740deg)", "oklch(0.1 0.2 20)"], ["oklch(0.1 0.2 -700deg)", "oklch(0.1 0.2 20)"],
["oklch(-4 0 0)", "oklch(0 0 0)"], ["oklch(0.2 -0.2 0)", "oklch(0.2 0 0)"], ["oklch(0 0 0 / 0.5)", "oklch(0 0 0 / 0.5)"],
["oklch(0.1 0.2 20 / 110%)", "oklch(0.1 0.2 20)"], ["oklch(0.1 0.2 -700)", "oklch(0.1 0.2 20)"],
["oklch(calc(0.5 * 3) calc(0.5 - 1) calc(20deg * 2) / calc(-0.5 + 1))", "oklch(1 0 40 / 0.5)"],
["oklch(calc(-0.5 * 3) calc(0.5 + 1) calc(-20deg * 2) / calc(-0.5 * 2))", "oklch(0 1.5 320 / 0)"],
["oklch(none none none / none)", "oklch(none none none / none)"], ["oklch(none none none)", "oklch(none none none)"],
["oklch(0.2 none none / none)", "oklch(0.2 none none / none)"], ["oklch(none none none / 0.5)", "oklch(none none none / 0.5)"],
["oklch(0 0 0 / none)", "oklch(0 0 0 / none)"],
["oklch(calc(Infinity) 0 0)", "oklch(1 0 0)"], ["oklch(0.5 calc(Infinity) 0)", "calc"], ["oklch(0.5 calc(-Infinity) 0)", "oklch(0.5 0 0)"],
];
for (const [i, o] of labValid) valid("color-valid-lab", i, o);

// color-valid-color-function.html
for (const s of ["srgb", "srgb-linear", "a98-rgb", "rec2020", "prophoto-rgb", "display-p3"]) {
  const f = "color-valid-color-function";
  for (const [i, o] of [
    [`color(${s} 0% 0% 0%)`, `color(${s} 0 0 0)`], [`color(${s} 10% 10% 10%)`, `color(${s} 0.1 0.1 0.1)`],
    [`color(${s} .2 .2 25%)`, `color(${s} 0.2 0.2 0.25)`], [`color(${s} 0 0 0 / 1)`, `color(${s} 0 0 0)`],
    [`color(${s} 0% 0 0 / 0.5)`, `color(${s} 0 0 0 / 0.5)`], [`color(${s} 20% 0 10/0.5)`, `color(${s} 0.2 0 10 / 0.5)`],
    [`color(${s} 20% 0 10/50%)`, `color(${s} 0.2 0 10 / 0.5)`], [`color(${s} 400% 0 10/50%)`, `color(${s} 4 0 10 / 0.5)`],
    [`color(${s} 50% -160 160)`, `color(${s} 0.5 -160 160)`], [`color(${s} 50% -200 200)`, `color(${s} 0.5 -200 200)`],
    [`color(${s} 0 0 0 / -10%)`, `color(${s} 0 0 0 / 0)`], [`color(${s} 0 0 0 / 110%)`, `color(${s} 0 0 0)`],
    [`color(${s} 0 0 0 / 300%)`, `color(${s} 0 0 0)`], [`color(${s} 200 200 200)`, `color(${s} 200 200 200)`],
    [`color(${s} 200 200 200 / 200)`, `color(${s} 200 200 200)`], [`color(${s} -200 -200 -200)`, `color(${s} -200 -200 -200)`],
    [`color(${s} -200 -200 -200 / -200)`, `color(${s} -200 -200 -200 / 0)`], [`color(${s} 200% 200% 200%)`, `color(${s} 2 2 2)`],
    [`color(${s} 200% 200% 200% / 200%)`, `color(${s} 2 2 2)`], [`color(${s} -200% -200% -200% / -200%)`, `color(${s} -2 -2 -2 / 0)`],
    [`color(${s} calc(0.5 + 1) calc(0.5 - 1) calc(0.5) / calc(-0.5 + 1))`, `color(${s} 1.5 -0.5 0.5 / 0.5)`],
    [`color(${s} calc(50% * 3) calc(-150% / 3) calc(50%) / calc(-50% * 3))`, `color(${s} 1.5 -0.5 0.5 / 0)`],
    [`color(${s} none none none / none)`, `color(${s} none none none / none)`], [`color(${s} none none none)`, `color(${s} none none none)`],
    [`color(${s} 10% none none / none)`, `color(${s} 0.1 none none / none)`], [`color(${s} none none none / 0.5)`, `color(${s} none none none / 0.5)`],
    [`color(${s} 0 0 0 / none)`, `color(${s} 0 0 0 / none)`],
    [`color(${s} 0 calc(Infinity) 0)`, "calc"], [`color(${s} 0 calc(-Infinity) 0)`, "calc"],
  ]) valid(f, i, o);
}
for (const s of ["xyz", "xyz-d50", "xyz-d65"]) {
  const f = "color-valid-color-function";
  const r = s == "xyz" ? "xyz-d65" : s;
  for (const [i, o] of [
    [`color(${s} 0 0 0)`, `color(${r} 0 0 0)`], [`color(${s} 0 0 0 / 1)`, `color(${r} 0 0 0)`],
    [`color(${s} 1 1 1)`, `color(${r} 1 1 1)`], [`color(${s} 1 1 1 / 1)`, `color(${r} 1 1 1)`],
    [`color(${s} -1 -1 -1)`, `color(${r} -1 -1 -1)`], [`color(${s} 0.1 0.1 0.1)`, `color(${r} 0.1 0.1 0.1)`],
    [`color(${s} 10 10 10)`, `color(${r} 10 10 10)`], [`color(${s} .2 .2 .25)`, `color(${r} 0.2 0.2 0.25)`],
    [`color(${s} 0 0 0 / 0.5)`, `color(${r} 0 0 0 / 0.5)`], [`color(${s} .20 0 10/0.5)`, `color(${r} 0.2 0 10 / 0.5)`],
    [`color(${s} .20 0 10/50%)`, `color(${r} 0.2 0 10 / 0.5)`], [`color(${s} 0 0 0 / -10%)`, `color(${r} 0 0 0 / 0)`],
    [`color(${s} 0 0 0 / 110%)`, `color(${r} 0 0 0)`], [`color(${s} 0 0 0 / 300%)`, `color(${r} 0 0 0)`],
    [`color(${s} calc(0.5 + 1) calc(0.5 - 1) calc(0.5) / calc(-0.5 + 1))`, `color(${r} 1.5 -0.5 0.5 / 0.5)`],
    [`color(${s} none none none / none)`, `color(${r} none none none / none)`], [`color(${s} none none none)`, `color(${r} none none none)`],
    [`color(${s} 0.2 none none / none)`, `color(${r} 0.2 none none / none)`], [`color(${s} none none none / 0.5)`, `color(${r} none none none / 0.5)`],
    [`color(${s} 0 0 0 / none)`, `color(${r} 0 0 0 / none)`],
    [`color(${s} 0 calc(Infinity) 0)`, "calc"], [`color(${s} 0 calc(-Infinity) 0)`, "calc"],
  ]) valid(f, i, o);
}

// color-invalid-color-function.html
for (const s of ["srgb", "srgb-linear", "a98-rgb", "rec2020", "prophoto-rgb", "xyz", "xyz-d50", "xyz-d65"])
  for (const i of [`color(${s} 0 0 0 0)`, `color(${s} 0deg 0% 0)`, `color(${s} 0% 0 0 1)`, `color(${s} 0% 0 0 10%)`,
                   `color(${s} 0% 0 0deg)`, `color(${s} 0% 0% 0deg)`, `color(${s} 40% 0 0deg)`])
    invalid("color-invalid-color-function", i);

// color-invalid.html
{
const f = "color-invalid";
for (const i of ["auto", "123", "#12", "#123456789", "rgb", "rgb(1)", "rgb(1,2,3,4,5)", "hsla(1,2,3,4,5)",
                 "rgb(10%, 20, 30%)", "rgba(-2, 300, 400%, -0.5)", "hwba(120 30% 50%)", "hwba(120 30% 50% / 0.5)"])
  invalid(f, i);
for (const s of ["srgb", "srgb-linear", "a98-rgb", "rec2020", "prophoto-rgb"])
  for (const i of [`color(${s} 0 0 0 0)`, `color(${s} 0deg 0% 0)`, `color(${s} 0% 0 0 1)`, `color(${s} 0% 0 0 10%)`,
                   `color(${s} 0% 0 0deg)`, `color(${s} 0% 0% 0deg)`, `color(${s} 40% 0 0deg)`]) invalid(f, i);
for (const s of ["xyz", "xyz-d50", "xyz-d65"])
  for (const i of [`color(${s} 0 0 0 0)`, `color(${s} 0deg 0% 0)`, `color(${s} 0% 0 0)`, `color(${s} 0% 0 0 1)`,
                   `color(${s} 0% 0 0 10%)`, `color(${s} 0% 0 0deg)`, `color(${s} 0% 0% 0deg)`, `color(${s} 40% 0 0deg)`]) invalid(f, i);
for (const s of ["lab", "oklab"])
  for (const i of [`${s}(0% 0 0 1)`, `${s}(0% 0 0 10%)`, `${s}(0% 0 0deg)`, `${s}(0% 0% 0deg)`, `${s}(40% 0 0deg)`,
                   `color(${s} 20% 0 10 / 50%)`]) invalid(f, i);
for (const s of ["lch", "oklch"])
  for (const i of [`${s}(20% 10 10deg 10)`, `${s}(20% 10 10deg 10 / 0.5)`, `color(${s} 20% 0 10 / 50%)`]) invalid(f, i);
}

// color-invalid-named-color.html
for (const i of ["", " /* hey */\n", "4", "top", "current-Color"]) invalid("color-invalid-named-color", i);

// color-computed-rgb.html: the same 16 as the first of color-valid-rgb.
for (const c of cases.filter(c => c.file == "color-valid-rgb").slice(0, 16))
  cases.push({...c, file: "color-computed-rgb", kind: "computed"});

// color-computed-hsl.html
for (const [i, o] of [
["hsl(120 30% 50%)", "rgb(89, 166, 89)"], ["hsl(120 30% 50% / 0.5)", "rgba(89, 166, 89, 0.5)"],
["hsl(120 30% 50% / 50%)", "rgba(89, 166, 89, 0.5)"], ["hsl(none none none)", "rgb(0, 0, 0)"],
["hsl(0 0% 0%)", "rgb(0, 0, 0)"], ["hsl(none none none / none)", "rgba(0, 0, 0, 0)"], ["hsl(0 0% 0% / 0)", "rgba(0, 0, 0, 0)"],
["hsla(none none none)", "rgb(0, 0, 0)"], ["hsla(0 0% 0%)", "rgb(0, 0, 0)"], ["hsla(none none none / none)", "rgba(0, 0, 0, 0)"],
["hsla(0 0% 0% / 0)", "rgba(0, 0, 0, 0)"], ["hsl(120 none none)", "rgb(0, 0, 0)"], ["hsl(120 0% 0%)", "rgb(0, 0, 0)"],
["hsl(120 80% none)", "rgb(0, 0, 0)"], ["hsl(120 80% 0%)", "rgb(0, 0, 0)"], ["hsl(120 none 50%)", "rgb(128, 128, 128)"],
["hsl(120 0% 50%)", "rgb(128, 128, 128)"], ["hsl(120 100% 50% / none)", "rgba(0, 255, 0, 0)"],
["hsl(120 100% 50% / 0)", "rgba(0, 255, 0, 0)"], ["hsl(120 100% 50% / 0%)", "rgba(0, 255, 0, 0)"],
["hsl(none 100% 50%)", "rgb(255, 0, 0)"], ["hsl(0 100% 50%)", "rgb(255, 0, 0)"],
["HSL(0, 0%, 0%)", "rgb(0, 0, 0)"], ["hsL(0, 100%, 50%)", "rgb(255, 0, 0)"], ["hsl(60, 100%, 37.5%)", "rgb(191, 191, 0)"],
["hsl(780, 100%, 37.5%)", "rgb(191, 191, 0)"], ["hsl(-300, 100%, 37.5%)", "rgb(191, 191, 0)"],
["hsl(300, 50%, 50%)", "rgb(191, 64, 191)"], ["hsl(30deg, 100%, 100%)", "rgb(255, 255, 255)"],
["hsl(0, 0%, 0%, 0%)", "rgba(0, 0, 0, 0)"], ["HSLA(-300, 100%, 37.5%, 1)", "rgb(191, 191, 0)"],
["hsLA(-300, 100%, 37.5%, 12)", "rgb(191, 191, 0)"], ["hsla(-300, 100%, 37.5%, 0.2)", "rgba(191, 191, 0, 0.2)"],
["hsla(-300, 100%, 37.5%, 0)", "rgba(191, 191, 0, 0)"], ["hsla(-300, 100%, 37.5%, -3)", "rgba(191, 191, 0, 0)"],
["hsla(0, 0%, 0%, 50%)", "rgba(0, 0, 0, 0.5)"], ["hsla(30deg, 100%, 100%, 1)", "rgb(255, 255, 255)"],
]) cases.push({file: "color-computed-hsl", kind: "computed", input: i, out: o});

// color-computed-lab.html: color-valid-lab's cases, and these.
for (const [i, o] of labValid) cases.push({file: "color-computed-lab", kind: "computed", input: i, out: o});
for (const [i, o] of [
["lab(calc(NaN) 0 0)", "lab(0 0 0)"], ["lab(calc(0 / 0) 0 0)", "lab(0 0 0)"],
["oklab(0.5 -0.2 0)", "oklab(0.5 -0.2 0)"], ["oklab(0.5 0 -0.2)", "oklab(0.5 0 -0.2)"],
["lab(20% -50% 90%/0.5)", "lab(20 -62.5 112.5 / 0.5)"], ["oklab(20% 70% -80%/0.5)", "oklab(0.2 0.28 -0.32 / 0.5)"],
["oklab(calc(NaN) 0 0)", "oklab(0 0 0)"], ["oklab(calc(0 / 0) 0 0)", "oklab(0 0 0)"],
["lch(calc(-infinity) 0 0)", "lch(0 0 0)"], ["lch(50 10 calc(infinity))", "calc"], ["lch(50 10 calc(-infinity))", "calc"],
["lch(calc(NaN) 0 0)", "lch(0 0 0)"], ["lch(calc(0 / 0) 0 0)", "lch(0 0 0)"], ["lch(50 10 calc(0 / 0))", "lch(50 10 0)"],
["lch(50 10 calc(NaN))", "lch(50 10 0)"],
["lch(20% 80% 10/0.5)", "lch(20 120 10 / 0.5)"], ["oklch(20% 60% 10/0.5)", "oklch(0.2 0.24 10 / 0.5)"],
["oklch(calc(-infinity) 0 0)", "oklch(0 0 0)"], ["oklch(0.5 0.1 calc(infinity))", "calc"], ["oklch(0.5 0.1 calc(-infinity))", "calc"],
["oklch(calc(NaN) 0 0)", "oklch(0 0 0)"], ["oklch(calc(0 / 0) 0 0)", "oklch(0 0 0)"], ["oklch(0.5 0.1 calc(0 / 0))", "oklch(0.5 0.1 0)"],
["oklch(0.5 0.1 calc(NaN))", "oklch(0.5 0.1 0)"],
["lab(calc(50 + (sign(1em - 10px) * 10)) 30 50 / 50%)", "lab(60 30 50 / 0.5)"],
["oklab(calc(0.5 + (sign(1em - 10px) * 0.1)) 0.3 0.5 / 50%)", "oklab(0.6 0.3 0.5 / 0.5)"],
["lab(60 30 50 / calc(50% + (sign(1em - 10px) * 10%)))", "lab(60 30 50 / 0.6)"],
["oklab(0.6 0.3 0.5 / calc(50% + (sign(1em - 10px) * 10%)))", "oklab(0.6 0.3 0.5 / 0.6)"],
["lch(calc(50 + (sign(1em - 10px) * 10)) 30 50deg / 50%)", "lch(60 30 50 / 0.5)"],
["oklch(calc(0.5 + (sign(1em - 10px) * 0.1)) 0.3 50deg / 50%)", "oklch(0.6 0.3 50 / 0.5)"],
["lch(60 30 50deg / calc(50% + (sign(1em - 10px) * 10%)))", "lch(60 30 50 / 0.6)"],
["oklch(0.6 0.3 50deg / calc(50% + (sign(1em - 10px) * 10%)))", "oklch(0.6 0.3 50 / 0.6)"],
["lab(calc(50 + (sign(2cqw - 10px) * 10)) 30 50 / 0.51)", "lab(60 30 50 / 0.51)"],
["oklab(calc(0.5 + (sign(2cqw - 10px) * 0.1)) 0.3 0.5 / 0.51)", "oklab(0.6 0.3 0.5 / 0.51)"],
["lch(calc(50 + (sign(2cqw - 10px) * 10)) 30 50 / 0.51)", "lch(60 30 50 / 0.51)"],
["oklch(calc(0.5 + (sign(2cqw - 10px) * 0.1)) 0.3 50 / 0.51)", "oklch(0.6 0.3 50 / 0.51)"],
["lab(calc(50 + (sign(2cqw - 10px) * 10)) 30 50 / 0.52)", "lab(40 30 50 / 0.52)"],
["oklab(calc(0.5 + (sign(2cqw - 10px) * 0.1)) 0.3 0.5 / 0.52)", "oklab(0.4 0.3 0.5 / 0.52)"],
["lch(calc(50 + (sign(2cqw - 10px) * 10)) 30 50 / 0.52)", "lch(40 30 50 / 0.52)"],
["oklch(calc(0.5 + (sign(2cqw - 10px) * 0.1)) 0.3 50 / 0.52)", "oklch(0.4 0.3 50 / 0.52)"],
]) cases.push({file: "color-computed-lab", kind: "computed", input: i, out: o});

// color-computed-color-function.html
for (const s of ["srgb", "srgb-linear", "a98-rgb", "rec2020", "prophoto-rgb", "display-p3"]) {
  for (const [i, o] of [
    [`color(${s} 0% 0% 0%)`, `color(${s} 0 0 0)`], [`color(${s} 10% 10% 10%)`, `color(${s} 0.1 0.1 0.1)`],
    [`color(${s} .2 .2 25%)`, `color(${s} 0.2 0.2 0.25)`], [`color(${s} 0 0 0 / 1)`, `color(${s} 0 0 0)`],
    [`color(${s} 0% 0 0 / 0.5)`, `color(${s} 0 0 0 / 0.5)`], [`color(${s} 20% 0 10/0.5)`, `color(${s} 0.2 0 10 / 0.5)`],
    [`color(${s} 20% 0 10/50%)`, `color(${s} 0.2 0 10 / 0.5)`], [`color(${s} 400% 0 10/50%)`, `color(${s} 4 0 10 / 0.5)`],
    [`color(${s} 50% -160 160)`, `color(${s} 0.5 -160 160)`], [`color(${s} 50% -200 200)`, `color(${s} 0.5 -200 200)`],
    [`color(${s} 0 0 0 / -10%)`, `color(${s} 0 0 0 / 0)`], [`color(${s} 0 0 0 / 110%)`, `color(${s} 0 0 0)`],
    [`color(${s} 0 0 0 / 300%)`, `color(${s} 0 0 0)`], [`color(${s} 50% -200)`, `color(${s} 0.5 -200 0)`],
    [`color(${s} 50%)`, `color(${s} 0.5 0 0)`], [`color(${s})`, `color(${s} 0 0 0)`],
    [`color(${s} 50% -200 / 0.5)`, `color(${s} 0.5 -200 0 / 0.5)`], [`color(${s} 50% / 0.5)`, `color(${s} 0.5 0 0 / 0.5)`],
    [`color(${s} / 0.5)`, `color(${s} 0 0 0 / 0.5)`], [`color(${s} 200 200 200)`, `color(${s} 200 200 200)`],
    [`color(${s} 200 200 200 / 200)`, `color(${s} 200 200 200)`], [`color(${s} -200 -200 -200)`, `color(${s} -200 -200 -200)`],
    [`color(${s} -200 -200 -200 / -200)`, `color(${s} -200 -200 -200 / 0)`], [`color(${s} 200% 200% 200%)`, `color(${s} 2 2 2)`],
    [`color(${s} 200% 200% 200% / 200%)`, `color(${s} 2 2 2)`], [`color(${s} -200% -200% -200% / -200%)`, `color(${s} -2 -2 -2 / 0)`],
    [`color(${s} calc(0.5 + 1) calc(0.5 - 1) calc(0.5) / calc(-0.5 + 1))`, `color(${s} 1.5 -0.5 0.5 / 0.5)`],
    [`color(${s} calc(50% * 3) calc(-150% / 3) calc(50%) / calc(-50% * 3))`, `color(${s} 1.5 -0.5 0.5 / 0)`],
    [`color(${s} none none none / none)`, `color(${s} none none none / none)`], [`color(${s} none none none)`, `color(${s} none none none)`],
    [`color(${s} 10% none none / none)`, `color(${s} 0.1 none none / none)`], [`color(${s} none none none / 0.5)`, `color(${s} none none none / 0.5)`],
    [`color(${s} 0 0 0 / none)`, `color(${s} 0 0 0 / none)`],
  ]) cases.push({file: "color-computed-color-function", kind: "computed", input: i, out: o});
}
for (const s of ["xyz", "xyz-d50", "xyz-d65"]) {
  const r = s == "xyz" ? "xyz-d65" : s;
  for (const [i, o] of [
    [`color(${s} 0 0 0)`, `color(${r} 0 0 0)`], [`color(${s} 0 0 0 / 1)`, `color(${r} 0 0 0)`],
    [`color(${s} 1 1 1)`, `color(${r} 1 1 1)`], [`color(${s} 1 1 1 / 1)`, `color(${r} 1 1 1)`],
    [`color(${s} -1 -1 -1)`, `color(${r} -1 -1 -1)`], [`color(${s} 0.1 0.1 0.1)`, `color(${r} 0.1 0.1 0.1)`],
    [`color(${s} 10 10 10)`, `color(${r} 10 10 10)`], [`color(${s} .2 .2 .25)`, `color(${r} 0.2 0.2 0.25)`],
    [`color(${s} 0 0 0 / 0.5)`, `color(${r} 0 0 0 / 0.5)`], [`color(${s} .20 0 10/0.5)`, `color(${r} 0.2 0 10 / 0.5)`],
    [`color(${s} .20 0 10/50%)`, `color(${r} 0.2 0 10 / 0.5)`], [`color(${s} 0 0 0 / -10%)`, `color(${r} 0 0 0 / 0)`],
    [`color(${s} 0 0 0 / 110%)`, `color(${r} 0 0 0)`], [`color(${s} 0 0 0 / 300%)`, `color(${r} 0 0 0)`],
    [`color(${s} 1 1)`, `color(${r} 1 1 0)`], [`color(${s} 1)`, `color(${r} 1 0 0)`], [`color(${s})`, `color(${r} 0 0 0)`],
    [`color(${s} 1 1 / .5)`, `color(${r} 1 1 0 / 0.5)`], [`color(${s} 1 / 0.5)`, `color(${r} 1 0 0 / 0.5)`],
    [`color(${s} / 50%)`, `color(${r} 0 0 0 / 0.5)`],
    [`color(${s} calc(0.5 + 1) calc(0.5 - 1) calc(0.5) / calc(-0.5 + 1))`, `color(${r} 1.5 -0.5 0.5 / 0.5)`],
    [`color(${s} none none none / none)`, `color(${r} none none none / none)`], [`color(${s} none none none)`, `color(${r} none none none)`],
    [`color(${s} 0.2 none none / none)`, `color(${r} 0.2 none none / none)`], [`color(${s} none none none / 0.5)`, `color(${r} none none none / 0.5)`],
    [`color(${s} 0 0 0 / none)`, `color(${r} 0 0 0 / none)`],
  ]) cases.push({file: "color-computed-color-function", kind: "computed", input: i, out: o});
}
for (const [sp, s] of [["srgb", "srgb"], ["srgb-linear", "srgb-linear"], ["display-p3", "display-p3"], ["a98-rgb", "a98-rgb"],
                       ["prophoto-rgb", "prophoto-rgb"], ["rec2020", "rec2020"], ["xyz-d50", "xyz-d50"], ["xyz-d65", "xyz-d65"], ["xyz", "xyz-d65"]]) {
  for (const [i, o] of [
    [`color(${sp} 1.00 0.50 0.200)`, `color(${s} 1 0.5 0.2)`], [`color(${sp} 100% 50% 20%)`, `color(${s} 1 0.5 0.2)`],
    [`color(${sp} 100% 0.5 20%)`, `color(${s} 1 0.5 0.2)`], [`color(${sp} 1.00 50% 0.2)`, `color(${s} 1 0.5 0.2)`],
    [`color(${sp} none none none)`, `color(${s} none none none)`], [`color(${sp} 1.00 none 0.2)`, `color(${s} 1 none 0.2)`],
    [`color(${sp} 100% none 20%)`, `color(${s} 1 none 0.2)`], [`color(${sp} 100% none 0.2)`, `color(${s} 1 none 0.2)`],
    [`color(${sp} 1.00 0.50 0.200 / 0.6)`, `color(${s} 1 0.5 0.2 / 0.6)`], [`color(${sp} 100% 50% 20% / 60%)`, `color(${s} 1 0.5 0.2 / 0.6)`],
    [`color(${sp} 100% 0.5 20% / 0.6)`, `color(${s} 1 0.5 0.2 / 0.6)`], [`color(${sp} 1.00 50% 0.2 / 60%)`, `color(${s} 1 0.5 0.2 / 0.6)`],
    [`color(${sp} none none none / none)`, `color(${s} none none none / none)`], [`color(${sp} 1.00 none 0.2 / none)`, `color(${s} 1 none 0.2 / none)`],
    [`color(${sp} 100% none 20% / 30%)`, `color(${s} 1 none 0.2 / 0.3)`], [`color(${sp} 100% none 0.2 / 23.7%)`, `color(${s} 1 none 0.2 / 0.237)`],
  ]) cases.push({file: "color-computed-color-function", kind: "computed", input: i, out: o});
}

// color-computed-named-color.html
for (const [i, o] of [["/**/transparent", "rgba(0, 0, 0, 0)"], ["transparent", "rgba(0, 0, 0, 0)"],
  [" transparent\n", "rgba(0, 0, 0, 0)"], ["TransParent", "rgba(0, 0, 0, 0)"], ["currentColor", "context"],
  ["CURRENTcolor", "context"], ["black", "rgb(0, 0, 0)"], ["white", "rgb(255, 255, 255)"], ["fuchsia", "rgb(255, 0, 255)"],
  ["cyan", "rgb(0, 255, 255)"], ["CyAn", "rgb(0, 255, 255)"]])
  cases.push({file: "color-computed-named-color", kind: "computed", input: i, out: o});

// color-computed.html
{
const f = "color-computed";
for (const [i, o] of [["currentcolor", "context"], ["transparent", "rgba(0, 0, 0, 0)"], ["red", "rgb(255, 0, 0)"],
  ["magenta", "rgb(255, 0, 255)"], ["#234", "rgb(34, 51, 68)"], ["#FEDCBA", "rgb(254, 220, 186)"], ["rgb(2, 3, 4)", "rgb(2, 3, 4)"],
  ["rgb(100%, 0%, 0%)", "rgb(255, 0, 0)"], ["rgba(2, 3, 4, 0.5)", "rgba(2, 3, 4, 0.5)"], ["rgba(2, 3, 4, 50%)", "rgba(2, 3, 4, 0.5)"],
  ["hsl(120, 100%, 50%)", "rgb(0, 255, 0)"], ["hsla(120, 100%, 50%, 0.25)", "rgba(0, 255, 0, 0.25)"],
  ["rgb(-2, 3, 4)", "rgb(0, 3, 4)"], ["rgb(100, 200, 300)", "rgb(100, 200, 255)"], ["rgb(20, 10, 0, -10)", "rgba(20, 10, 0, 0)"],
  ["rgb(100%, 200%, 300%)", "rgb(255, 255, 255)"]]) cases.push({file: f, kind: "computed", input: i, out: o});
for (const s of ["srgb", "srgb-linear", "a98-rgb", "rec2020", "prophoto-rgb"])
  for (const [i, o] of [
    [`color(${s} 0% 0% 0%)`, `color(${s} 0 0 0)`], [`color(${s} 10% 10% 10%)`, `color(${s} 0.1 0.1 0.1)`],
    [`color(${s} .2 .2 25%)`, `color(${s} 0.2 0.2 0.25)`], [`color(${s} 0 0 0 / 1)`, `color(${s} 0 0 0)`],
    [`color(${s} 0% 0 0 / 0.5)`, `color(${s} 0 0 0 / 0.5)`], [`color(${s} 20% 0 10/0.5)`, `color(${s} 0.2 0 1 / 0.5)`],
    [`color(${s} 20% 0 10/50%)`, `color(${s} 0.2 0 1 / 0.5)`], [`color(${s} 400% 0 10/50%)`, `color(${s} 1 0 1 / 0.5)`],
    [`color(${s} 50% -160 160)`, `color(${s} 0.5 0 1)`], [`color(${s} 50% -200 200)`, `color(${s} 0.5 0 1)`],
    [`color(${s} 0 0 0 / -10%)`, `color(${s} 0 0 0 / 0)`], [`color(${s} 0 0 0 / 110%)`, `color(${s} 0 0 0)`],
    [`color(${s} 0 0 0 / 300%)`, `color(${s} 0 0 0)`], [`color(${s} 50% -200)`, `color(${s} 0.5 0 0)`],
    [`color(${s} 50%)`, `color(${s} 0.5 0 0)`], [`color(${s})`, `color(${s} 0 0 0)`],
    [`color(${s} 50% -200 / 0.5)`, `color(${s} 0.5 0 0 / 0.5)`], [`color(${s} 50% / 0.5)`, `color(${s} 0.5 0 0 / 0.5)`],
    [`color(${s} / 0.5)`, `color(${s} 0 0 0 / 0.5)`],
  ]) cases.push({file: f, kind: "computed", input: i, out: o});
for (const s of ["xyz", "xyz-d50", "xyz-d65"]) {
  const r = s == "xyz" ? "xyz-d65" : s;
  for (const [i, o] of [
    [`color(${s} 0 0 0)`, `color(${r} 0 0 0)`], [`color(${s} 0 0 0 / 1)`, `color(${r} 0 0 0)`],
    [`color(${s} 1 1 1)`, `color(${r} 1 1 1)`], [`color(${s} 1 1 1 / 1)`, `color(${r} 1 1 1)`],
    [`color(${s} -1 -1 -1)`, `color(${r} -1 -1 -1)`], [`color(${s} 0.1 0.1 0.1)`, `color(${r} 0.1 0.1 0.1)`],
    [`color(${s} 10 10 10)`, `color(${r} 10 10 10)`], [`color(${s} .2 .2 .25)`, `color(${r} 0.2 0.2 0.25)`],
    [`color(${s} 0 0 0 / 0.5)`, `color(${r} 0 0 0 / 0.5)`], [`color(${s} .20 0 10/0.5)`, `color(${r} 0.2 0 10 / 0.5)`],
    [`color(${s} .20 0 10/50%)`, `color(${r} 0.2 0 10 / 0.5)`], [`color(${s} 0 0 0 / -10%)`, `color(${r} 0 0 0 / 0)`],
    [`color(${s} 0 0 0 / 110%)`, `color(${r} 0 0 0)`], [`color(${s} 0 0 0 / 300%)`, `color(${r} 0 0 0)`],
    [`color(${s} 1 1)`, `color(${r} 1 1 0)`], [`color(${s} 1)`, `color(${r} 1 0 0)`], [`color(${s})`, `color(${r} 0 0 0)`],
    [`color(${s} 1 1 / .5)`, `color(${r} 1 1 0 / 0.5)`], [`color(${s} 1 / 0.5)`, `color(${r} 1 0 0 / 0.5)`],
    [`color(${s} / 50%)`, `color(${r} 0 0 0 / 0.5)`],
  ]) cases.push({file: f, kind: "computed", input: i, out: o});
}
for (const s of ["lab", "oklab"])
  for (const [i, o] of [[`${s}(0% 0 0)`, `${s}(0% 0 0)`], [`${s}(0% 0 0 / 1)`, `${s}(0% 0 0)`], [`${s}(0% 0 0 / 0.5)`, `${s}(0% 0 0 / 0.5)`],
    [`${s}(20% 0 10/0.5)`, `${s}(20% 0 10 / 0.5)`], [`${s}(20% 0 10/50%)`, `${s}(20% 0 10 / 0.5)`],
    [`${s}(400% 0 10/50%)`, `${s}(400% 0 10 / 0.5)`], [`${s}(50% -160 160)`, `${s}(50% -160 160)`],
    [`${s}(50% -200 200)`, `${s}(50% -200 200)`], [`${s}(0% 0 0 / -10%)`, `${s}(0% 0 0 / 0)`], [`${s}(0% 0 0 / 110%)`, `${s}(0% 0 0)`],
    [`${s}(0% 0 0 / 300%)`, `${s}(0% 0 0)`], [`${s}(-40% 0 0)`, `${s}(0% 0 0)`], [`${s}(50% -20 0)`, `${s}(50% -20 0)`],
    [`${s}(50% 0 -20)`, `${s}(50% 0 -20)`]]) cases.push({file: f, kind: "computed", input: i, out: o});
for (const s of ["lch", "oklch"])
  for (const [i, o] of [[`${s}(0% 0 0deg)`, `${s}(0% 0 0)`], [`${s}(0% 0 0deg / 1)`, `${s}(0% 0 0)`],
    [`${s}(0% 0 0deg / 0.5)`, `${s}(0% 0 0 / 0.5)`], [`${s}(100% 230 0deg / 0.5)`, `${s}(100% 230 0 / 0.5)`],
    [`${s}(20% 50 20deg/0.5)`, `${s}(20% 50 20 / 0.5)`], [`${s}(20% 50 20deg/50%)`, `${s}(20% 50 20 / 0.5)`],
    [`${s}(10% 20 20deg / -10%)`, `${s}(10% 20 20 / 0)`], [`${s}(10% 20 20deg / 110%)`, `${s}(10% 20 20)`],
    [`${s}(10% 20 1.28rad)`, `${s}(10% 20 73.3386)`], [`${s}(10% 20 380deg)`, `${s}(10% 20 20)`],
    [`${s}(10% 20 -340deg)`, `${s}(10% 20 20)`], [`${s}(10% 20 740deg)`, `${s}(10% 20 20)`],
    [`${s}(10% 20 -700deg)`, `${s}(10% 20 20)`], [`${s}(-40% 0 0)`, `${s}(0% 0 0)`], [`${s}(20% -20 0)`, `${s}(20% 0 0)`],
    [`${s}(0% 0 0 / 0.5)`, `${s}(0% 0 0 / 0.5)`], [`${s}(10% 20 20 / 110%)`, `${s}(10% 20 20)`],
    [`${s}(10% 20 -700)`, `${s}(10% 20 20)`]]) cases.push({file: f, kind: "computed", input: i, out: o});
}
