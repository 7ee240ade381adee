// The n5_01 Japanese track as the browser hears it: Chromium's decoder must agree with the manifest's
// length, find sound inside every clip span and silence inside every gap.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { launchBrowser } from '../e2e/lib/harness.mjs';

const root = resolve(import.meta.dirname, '..', '..');
const dir = join(root, 'bundle/audio/kotoba');

test('the n5_01 Japanese track decodes to the manifest length, with sound in clips and silence in gaps', { skip: !existsSync('/usr/bin/chromium') && 'chromium is not installed' }, async () => {
  const manifest = JSON.parse(readFileSync(join(dir, 'manifest.json'), 'utf8'));
  const meta = manifest.units.n5_01.meta.ja;
  const clips = Object.values(JSON.parse(readFileSync(join(dir, 'u_n5_01.idx.json'), 'utf8')).clips.ja);
  const mp3 = readFileSync(join(dir, meta.file)).toString('base64');
  const browser = await launchBrowser();
  try {
    const page = await browser.newPage();
    const result = await page.evaluate(async ({ mp3, clips }) => {
      const bytes = Uint8Array.from(atob(mp3), (c) => c.charCodeAt(0));
      const ctx = new OfflineAudioContext(1, 24000, 24000);
      const buffer = await ctx.decodeAudioData(bytes.buffer);
      const data = buffer.getChannelData(0);
      const rate = buffer.sampleRate;
      const rms = (fromMs, toMs) => {
        const a = Math.floor((fromMs * rate) / 1000), b = Math.floor((toMs * rate) / 1000);
        let sum = 0;
        for (let i = a; i < b; i++) sum += data[i] * data[i];
        return Math.sqrt(sum / Math.max(1, b - a));
      };
      // Gaps are judged on their middle 40 ms: the decoder smears a few milliseconds across each edge.
      return {
        durationMs: buffer.duration * 1000,
        clipLevels: clips.map((c) => rms(c.startMs, c.endMs)),
        gapLevels: clips.slice(1).map((c, i) => rms(clips[i].endMs + 20, c.startMs - 20)),
      };
    }, { mp3, clips });
    assert.ok(Math.abs(result.durationMs - meta.durationMs) <= 50, `decoded ${result.durationMs} ms, manifest ${meta.durationMs} ms`);
    assert.equal(result.clipLevels.length, 50);
    result.clipLevels.forEach((level, i) => assert.ok(level > 0.01, `clip ${i} is silent (${level})`));
    result.gapLevels.forEach((level, i) => assert.ok(level < 0.003, `gap ${i} holds sound (${level})`));
  } finally {
    await browser.close();
  }
});
