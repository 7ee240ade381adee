// A straightforward JavaScript port of the engine's character judge (path flattening, arc-length
// resampling, banded warping distance, stroke judging and the swap search), kept only as the
// benchmark's baseline: the app itself calls the engine.
const N = 32;

function tokenize(d) {
  return d.match(/[AaCcHhLlMmQqSsTtVvZz]|[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?/g) ?? [];
}

function polyline(d) {
  const tokens = tokenize(d);
  const pts = [];
  const add = (x, y) => {
    const last = pts[pts.length - 1];
    if (!last || Math.hypot(x - last[0], y - last[1]) > 1e-4) pts.push([x, y]);
  };
  let i = 0, cmd = '', cx = 0, cy = 0, lc = null;
  const num = () => parseFloat(tokens[i++]);
  while (i < tokens.length) {
    if (/[a-z]/i.test(tokens[i])) cmd = tokens[i++];
    const rel = cmd === cmd.toLowerCase();
    const up = cmd.toUpperCase();
    if (up === 'M') {
      cx = (rel ? cx : 0) + num(); cy = (rel ? cy : 0) + num(); add(cx, cy); cmd = rel ? 'l' : 'L';
    } else if (up === 'L') {
      const x = (rel ? cx : 0) + num(), y = (rel ? cy : 0) + num();
      const n = Math.max(2, Math.ceil(Math.hypot(x - cx, y - cy) / 3));
      for (let k = 0; k < n; k++) add(cx + ((x - cx) * k) / (n - 1), cy + ((y - cy) * k) / (n - 1));
      cx = x; cy = y;
    } else if (up === 'C' || up === 'S') {
      let x1, y1;
      if (up === 'C') { x1 = (rel ? cx : 0) + num(); y1 = (rel ? cy : 0) + num(); }
      else if (lc) { x1 = 2 * cx - lc[0]; y1 = 2 * cy - lc[1]; } else { x1 = cx; y1 = cy; }
      const x2 = (rel ? cx : 0) + num(), y2 = (rel ? cy : 0) + num();
      const x = (rel ? cx : 0) + num(), y = (rel ? cy : 0) + num();
      for (let k = 0; k < 16; k++) {
        const t = k / 15, u = 1 - t;
        add(u * u * u * cx + 3 * u * u * t * x1 + 3 * u * t * t * x2 + t * t * t * x,
          u * u * u * cy + 3 * u * u * t * y1 + 3 * u * t * t * y2 + t * t * t * y);
      }
      lc = [x2, y2]; cx = x; cy = y;
      continue;
    } else i++;
    lc = null;
  }
  return pts;
}

function resample(pts, n) {
  let total = 0;
  for (let i = 1; i < pts.length; i++) total += Math.hypot(pts[i][0] - pts[i - 1][0], pts[i][1] - pts[i - 1][1]);
  if (pts.length < 2 || total < 1e-6) return Array.from({ length: n }, () => pts[0]);
  const out = [pts[0]];
  let seg = 1, walked = 0;
  for (let k = 1; k < n - 1; k++) {
    const target = (total * k) / (n - 1);
    let len = Math.hypot(pts[seg][0] - pts[seg - 1][0], pts[seg][1] - pts[seg - 1][1]);
    while (seg < pts.length - 1 && walked + len < target) {
      walked += len; seg++;
      len = Math.hypot(pts[seg][0] - pts[seg - 1][0], pts[seg][1] - pts[seg - 1][1]);
    }
    const t = len > 0 ? Math.min(1, Math.max(0, (target - walked) / len)) : 0;
    out.push([pts[seg - 1][0] + (pts[seg][0] - pts[seg - 1][0]) * t, pts[seg - 1][1] + (pts[seg][1] - pts[seg - 1][1]) * t]);
  }
  out.push(pts[pts.length - 1]);
  return out;
}

const length = (p) => { let s = 0; for (let i = 1; i < p.length; i++) s += Math.hypot(p[i][0] - p[i - 1][0], p[i][1] - p[i - 1][1]); return s; };

function dtw(a, b) {
  const n = a.length, m = b.length, band = Math.max(5, Math.abs(n - m));
  const cost = Array.from({ length: n }, () => new Array(m).fill(Infinity));
  const steps = Array.from({ length: n }, () => new Array(m).fill(0));
  for (let i = 0; i < n; i++) {
    for (let j = Math.max(0, i - band); j <= Math.min(m - 1, i + band); j++) {
      const c = Math.hypot(a[i][0] - b[j][0], a[i][1] - b[j][1]);
      if (i === 0 && j === 0) { cost[0][0] = c; steps[0][0] = 1; continue; }
      let best = Infinity, bs = 0;
      if (i > 0 && j > 0 && cost[i - 1][j - 1] < best) { best = cost[i - 1][j - 1]; bs = steps[i - 1][j - 1]; }
      if (i > 0 && cost[i - 1][j] < best) { best = cost[i - 1][j]; bs = steps[i - 1][j]; }
      if (j > 0 && cost[i][j - 1] < best) { best = cost[i][j - 1]; bs = steps[i][j - 1]; }
      if (best < Infinity) { cost[i][j] = best + c; steps[i][j] = bs + 1; }
    }
  }
  return cost[n - 1][m - 1] / steps[n - 1][m - 1];
}

function judgeStroke(drawn, refPath) {
  const ref = resample(polyline(refPath), N);
  const o = length(ref), s = length(drawn);
  const dp = resample(drawn, N);
  const d = dtw(dp, ref), m = dtw(dp, [...ref].reverse());
  const p = Math.hypot(drawn[0][0] - ref[0][0], drawn[0][1] - ref[0][1]);
  const g = Math.hypot(drawn.at(-1)[0] - ref.at(-1)[0], drawn.at(-1)[1] - ref.at(-1)[1]);
  let z = 0, cnt = 0;
  for (let i = 0; i + 3 < N; i += 3) {
    const u = [dp[i + 3][0] - dp[i][0], dp[i + 3][1] - dp[i][1]], v = [ref[i + 3][0] - ref[i][0], ref[i + 3][1] - ref[i][1]];
    const nu = Math.hypot(...u), nv = Math.hypot(...v);
    if (nu <= 0.5 || nv <= 0.5) continue;
    z += (u[0] * v[0] + u[1] * v[1]) / (nu * nv); cnt++;
  }
  z = cnt ? z / cnt : 1;
  const wrong = o > 12 && (m + 3.5 < d || z < -0.25);
  const E = o > 18 && (s / o < 0.5 || s / o > 1.85) ? 16 : 0;
  const score = Math.min(100, Math.max(0, Math.round(100 - (68 * d) / 36 - (18 * p) / 48 - (14 * g) / 48 - (wrong ? 42 : 0) - E)));
  return { score, valid: !wrong && p <= 32 && g <= 34 && d <= 27 };
}

export function judgeCharacterPort(strokes, paths) {
  const drawn = strokes.map((s) => s.map((p) => [p.x, p.y]));
  const results = drawn.map((s, k) => judgeStroke(s, paths[k]));
  const swaps = [];
  const paired = new Array(paths.length).fill(false);
  for (let a = 0; a < paths.length; a++) {
    if (paired[a]) continue;
    for (let b = a + 1; b < paths.length; b++) {
      if (paired[b]) continue;
      const ab = judgeStroke(drawn[a], paths[b]).score, ba = judgeStroke(drawn[b], paths[a]).score;
      if (ab + ba >= results[a].score + results[b].score + 14 && ab >= 60 && ba >= 60) {
        swaps.push([a, b]); paired[a] = paired[b] = true; break;
      }
    }
  }
  const mean = results.reduce((s, r) => s + r.score, 0) / results.length;
  return { score: Math.max(0, Math.round(mean - Math.min(44, 22 * swaps.length))), swaps };
}
