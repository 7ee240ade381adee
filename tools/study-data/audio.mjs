// Unit tracks: each language's clips spoken by espeak-ng, joined with 80 ms of silence, encoded by lame
// as 24 kHz mono MP3 at 32 kbit/s, with a clip index of exact millisecond spans.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync, existsSync, mkdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { STUDY_LANGS } from './languages.mjs';

export const AUDIO_UNITS = ['n5_01', 'n2_01'];
const AUDIO_DIR = 'bundle/audio/kotoba';
const RATE = 24000;
const GAP_MS = 80;
const PER_MS = RATE / 1000;
// espeak-ng has no Tagalog voice; Indonesian reads Tagalog spelling closely enough.
const ESPEAK_VOICE = { ja: 'ja', uz: 'uz', en: 'en-us', ru: 'ru', zh: 'cmn', vi: 'vi', ne: 'ne', tl: 'id', id: 'id', my: 'my', si: 'si', hi: 'hi', bn: 'bn', ur: 'ur', pt: 'pt-br' };

function speak(voice, text, work) {
  const wav = join(work, 'clip.wav');
  execFileSync('espeak-ng', ['-v', voice, '-s', voice === 'ja' ? '150' : '160', '-w', wav, text]);
  const buf = readFileSync(wav);
  const rate = buf.readUInt32LE(24);
  const dataAt = buf.indexOf('data', 12) + 8;
  const samples = new Int16Array((buf.length - dataAt) >> 1);
  for (let i = 0; i < samples.length; i++) samples[i] = buf.readInt16LE(dataAt + 2 * i);
  return resampleTrimmed(samples, rate);
}

// Leading and trailing silence is cut so a clip's span holds speech from its first to its last millisecond.
function resampleTrimmed(samples, rate) {
  const loud = (v) => Math.abs(v) > 400;
  let a = 0, b = samples.length - 1;
  while (a < b && !loud(samples[a])) a++;
  while (b > a && !loud(samples[b])) b--;
  const src = samples.subarray(a, b + 1);
  const n = Math.max(PER_MS, Math.ceil((src.length * RATE) / rate / PER_MS) * PER_MS);
  const out = new Int16Array(n);
  for (let i = 0; i < n; i++) {
    const x = (i * rate) / RATE;
    const j = Math.min(src.length - 1, Math.floor(x));
    const k = Math.min(src.length - 1, j + 1);
    out[i] = Math.round(src[j] + (src[k] - src[j]) * (x - j));
  }
  return out;
}

function wavFile(parts, samples) {
  const out = Buffer.alloc(44 + samples * 2);
  out.write('RIFF', 0); out.writeUInt32LE(36 + samples * 2, 4); out.write('WAVE', 8); out.write('fmt ', 12);
  out.writeUInt32LE(16, 16); out.writeUInt16LE(1, 20); out.writeUInt16LE(1, 22); out.writeUInt32LE(RATE, 24);
  out.writeUInt32LE(RATE * 2, 28); out.writeUInt16LE(2, 32); out.writeUInt16LE(16, 34); out.write('data', 36); out.writeUInt32LE(samples * 2, 40);
  let o = 44;
  for (const p of parts) for (const v of p) { out.writeInt16LE(v, o); o += 2; }
  return out;
}

function clipsFor(lang, rows, meanings) {
  if (lang === 'ja') return rows.flatMap((r) => [[`${r.id}:w`, r.reading], [`${r.id}:e`, r.exampleReading]]);
  return rows.map((r) => [`${r.id}:m`, meanings[r.id][0]]);
}

export async function buildAudio(root, built) {
  const work = mkdtempSync(join(tmpdir(), 'study-audio-'));
  const dir = join(root, AUDIO_DIR);
  mkdirSync(dir, { recursive: true });
  const core = JSON.parse(built.files.get('bundle/data/kotoba/core_units.json').toString());
  const manifest = { version: 1, updatedAt: '', basePath: '/audio/kotoba', persona: 'female', format: { codec: 'mp3', bitrateKbps: 32, sampleRateHz: RATE, channels: 1, gapMs: GAP_MS }, units: {} };
  const engine = 'espeak-ng ' + execFileSync('espeak-ng', ['--version']).toString().match(/\d+\.\d+(\.\d+)?/)[0] + ' + lame 3.100';
  const updatedAt = built.generatedAt;
  manifest.updatedAt = updatedAt;
  try {
    for (const unitKey of AUDIO_UNITS) {
      const level = unitKey.slice(0, 2).toUpperCase();
      const unit = core.levels[level].find((u) => u[1] === unitKey);
      const rows = unit[2].map((r) => ({ id: r[0], reading: r[2], exampleReading: r[8] }));
      const index = { unitKey, unitId: `u_${unitKey}`, level, unitNumber: unit[0], persona: 'female', gapMs: GAP_MS, clips: {}, tracks: {}, updatedAt };
      const entry = { unitId: `u_${unitKey}`, level, unitNumber: unit[0], wordCount: rows.length, persona: 'female', personas: ['female'], idx: `/audio/kotoba/u_${unitKey}.idx.json`, langs: STUDY_LANGS, files: {}, meta: {} };
      for (const lang of STUDY_LANGS) {
        const meanings = JSON.parse(built.files.get(`bundle/data/kotoba/i18n_${lang}.json`).toString());
        const voice = `espeak-ng:${ESPEAK_VOICE[lang]}`;
        const parts = [];
        const clips = {};
        const spans = {};
        let at = 0;
        for (const [key, text] of clipsFor(lang, rows, meanings)) {
          if (parts.length) { parts.push(new Int16Array(GAP_MS * PER_MS)); at += GAP_MS * PER_MS; }
          const pcm = speak(ESPEAK_VOICE[lang], text, work);
          parts.push(pcm);
          const startMs = at / PER_MS, endMs = (at + pcm.length) / PER_MS;
          clips[key] = { startMs, endMs, durationMs: endMs - startMs };
          const [id, type] = key.split(':');
          spans[type === 'e' ? `${id}:e` : id] = [startMs, endMs];
          at += pcm.length;
        }
        const wavPath = join(work, 'track.wav');
        writeFileSync(wavPath, wavFile(parts, at));
        const file = `u_${unitKey}.${lang}.mp3`;
        // Average bitrate rather than constant: a 32 kbit/s frame at 24 kHz is too small to carry the
        // encoder's gapless header, without which decoders would add its delay to the track's length.
        execFileSync('lame', ['--quiet', '-m', 'm', '--abr', '32', '--resample', '24', '--add-id3v2',
          '--tt', `${unitKey} ${lang}`, '--ta', 'Zelvo', '--tc', voice, wavPath, join(dir, file)]);
        const bytes = readFileSync(join(dir, file)).length;
        const durationMs = at / PER_MS;
        const clipCount = Object.keys(clips).length;
        index.clips[lang] = clips;
        index.tracks[lang] = { file, voice, engine, persona: 'female', durationMs, bytes, clipCount, clips: spans };
        entry.files[lang] = `/audio/kotoba/${file}`;
        entry.meta[lang] = { file, bytes, durationMs, clipCount, voice, engine };
      }
      writeFileSync(join(dir, `u_${unitKey}.idx.json`), JSON.stringify(index) + '\n');
      manifest.units[unitKey] = entry;
    }
    writeFileSync(join(dir, 'manifest.json'), JSON.stringify(manifest, null, 2) + '\n');
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
}

// Decoded length of an MP3 in samples: frames × 576 less the encoder's delay and padding (LAME tag).
export function mp3Samples(buf) {
  let at = 0;
  if (buf.toString('latin1', 0, 3) === 'ID3') at = 10 + ((buf[6] << 21) | (buf[7] << 14) | (buf[8] << 7) | buf[9]);
  const BITRATES = [0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160];
  const RATES = [22050, 24000, 16000];
  let frames = 0, delay = 0, padding = 0, first = true, rate = 0;
  while (at + 4 <= buf.length) {
    if (buf[at] !== 0xff || (buf[at + 1] & 0xe0) !== 0xe0) break;
    const mpeg2 = ((buf[at + 1] >> 3) & 3) === 2;
    if (!mpeg2) throw new Error('not an MPEG-2 layer III stream');
    const kbps = BITRATES[buf[at + 2] >> 4];
    rate = RATES[(buf[at + 2] >> 2) & 3];
    const size = Math.floor((72 * kbps * 1000) / rate) + ((buf[at + 2] >> 1) & 1);
    if (!kbps) break;
    if (first) {
      // MPEG-2 mono: 9 bytes of side information, then the Xing/Info header with LAME's extension.
      const head = buf.toString('latin1', at + 4, at + 40);
      if (head.includes('Info') || head.includes('Xing')) {
        const lame = buf.indexOf('LAME', at + 13);
        if (lame > 0 && lame < at + size) {
          const d = buf.readUIntBE(lame + 21, 3);
          delay = d >> 12; padding = d & 0xfff;
        }
        first = false; at += size; continue;
      }
    }
    first = false;
    frames++;
    at += size;
  }
  return { samples: frames * 576 - delay - padding, rate };
}

export function checkAudio(root, built) {
  const problems = [];
  const dir = join(root, AUDIO_DIR);
  const manifestPath = join(dir, 'manifest.json');
  if (!existsSync(manifestPath)) return [`missing ${AUDIO_DIR}/manifest.json`];
  const manifest = JSON.parse(readFileSync(manifestPath, 'utf8'));
  for (const unitKey of AUDIO_UNITS) {
    const entry = manifest.units[unitKey];
    if (!entry) { problems.push(`audio: no unit ${unitKey} in the manifest`); continue; }
    const index = JSON.parse(readFileSync(join(dir, `u_${unitKey}.idx.json`), 'utf8'));
    // The tracks must speak the unit's current words, in teaching order.
    const core = JSON.parse(built.files.get('bundle/data/kotoba/core_units.json').toString());
    const unit = core.levels[unitKey.slice(0, 2).toUpperCase()].find((u) => u[1] === unitKey);
    const ids = unit[2].map((r) => r[0]).join(',');
    if (Object.keys(index.clips.en ?? {}).map((k) => k.split(':')[0]).join(',') !== ids) problems.push(`audio: ${unitKey} tracks speak other words than the unit holds; run: npm run study-data -- --audio`);
    for (const lang of STUDY_LANGS) {
      const meta = entry.meta[lang];
      const path = join(dir, meta.file);
      if (!existsSync(path)) { problems.push(`audio: missing ${meta.file}`); continue; }
      const buf = readFileSync(path);
      if (buf.toString('latin1', 0, 3) !== 'ID3') problems.push(`audio: ${meta.file} has no ID3 tag`);
      if (buf.length !== meta.bytes) problems.push(`audio: ${meta.file} is ${buf.length} bytes, the manifest says ${meta.bytes}`);
      const { samples, rate } = mp3Samples(buf);
      const ms = (samples / rate) * 1000;
      if (rate !== RATE || Math.abs(ms - meta.durationMs) > 50) problems.push(`audio: ${meta.file} lasts ${ms.toFixed(0)} ms, the manifest says ${meta.durationMs}`);
      const spans = Object.values(index.clips[lang] ?? {});
      const expected = lang === 'ja' ? 2 * entry.wordCount : entry.wordCount;
      if (spans.length !== expected || meta.clipCount !== expected) problems.push(`audio: ${unitKey} ${lang} has ${spans.length} clips`);
      spans.forEach((c, i) => {
        if (c.durationMs !== c.endMs - c.startMs || c.durationMs <= 0) problems.push(`audio: ${unitKey} ${lang} clip ${i} span`);
        if (i > 0 && c.startMs - spans[i - 1].endMs !== GAP_MS) problems.push(`audio: ${unitKey} ${lang} gap before clip ${i}`);
      });
      if (spans.at(-1)?.endMs !== meta.durationMs) problems.push(`audio: ${unitKey} ${lang} last clip does not end the track`);
    }
  }
  return problems;
}
