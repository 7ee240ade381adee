import { afterEach, describe, expect, it, vi } from 'vitest';
import { gatePolishReply, polishDraft, polishRequest, POLISH_FALLBACK_TEXT, POLISH_TIMEOUT_MS } from './polishReply';
import { applyVoiceUpdate } from './voiceUpdate';
import { formFromProfile } from './resumeForm';

const polished = '貴社の長距離輸送において、これまでの大型トラックの乗務経験を活かし、安全運転と時間厳守を徹底して貢献したいと考えております。';

describe('the reply gate', () => {
  it.each([
    ['a Japanese paragraph', { text: polished }, { kind: 'accepted', text: polished }],
    ['the reply field when text is empty', { text: '', reply: polished }, { kind: 'accepted', text: polished }],
    ['citations, bold and quotes cleaned', { text: `「**${polished}**[1]」\n【出典】 https://example` }, { kind: 'accepted', text: polished }],
    ['own feature names replaced', { text: `${polished}Zelvo Meetで面接できます。` }, { kind: 'accepted', text: POLISH_FALLBACK_TEXT }],
    ['numbered lines replaced', { text: `1. 安全運転を徹底します。\n2. 時間を守ります。` }, { kind: 'accepted', text: POLISH_FALLBACK_TEXT }],
    ['too long refused', { text: 'あ'.repeat(1501) }, { kind: 'refused' }],
    ['mostly not Japanese refused', { text: 'I am a very good and careful truck driver. 安全運転' }, { kind: 'refused' }],
    ['empty refused', { text: '   ' }, { kind: 'refused' }],
    ['no object refused', null, { kind: 'refused' }],
  ])('%s', (_, reply, expected) => {
    expect(gatePolishReply(reply)).toEqual(expected);
  });
});

describe('asking the assistant', () => {
  afterEach(() => vi.useRealTimers());

  it('sends one fast, uncached, non-streaming Japanese request for the box', async () => {
    const send = vi.fn(async () => ({ text: polished }));
    expect(await polishDraft('Men 10 yil yuk mashinasi haydadim', 'selfPR', send)).toEqual({ kind: 'accepted', text: polished });
    const [body] = send.mock.calls[0] as unknown as [Record<string, unknown>];
    expect(body).toMatchObject({ mode: 'fast', speechLang: 'ja-JP', role: 'driver', stream: false, bypassCache: true });
    expect(body.message).toContain('自己PR');
    expect(body.message).toContain('Men 10 yil yuk mashinasi haydadim');
    expect(polishRequest('x', 'motivation').message).toContain('志望動機');
  });

  it('gives up after twelve seconds, and without an assistant at all', async () => {
    vi.useFakeTimers();
    let aborted = false;
    const send = (_body: Record<string, unknown>, signal: AbortSignal) =>
      new Promise((_, reject) => signal.addEventListener('abort', () => { aborted = true; reject(new Error('aborted')); }));
    const pending = polishDraft('draft', 'motivation', send);
    await vi.advanceTimersByTimeAsync(POLISH_TIMEOUT_MS);
    expect(await pending).toEqual({ kind: 'refused' });
    expect(aborted).toBe(true);
    expect(await polishDraft('draft', 'motivation', null)).toEqual({ kind: 'refused' });
  });
});

describe('voice-agent updates', () => {
  const base = formFromProfile({ address: 'Old', addressFurigana: 'オールド', motivation: 'a', motivationJa: 'あ' });
  it.each([
    ['name derives the reading', 'fullName', 'Ivanov', { fullName: 'Ivanov', furigana: 'イヴァノフ' }],
    ['address clears its reading', 'address', 'New', { address: 'New', addressFurigana: '' }],
    ['motivation clears its Japanese twin', 'motivation', 'b', { motivation: 'b', motivationJa: '' }],
    ['licences are normalised and merged', 'driverLicenses', ['lic_oogata', 'OGATA'], { driverLicenses: ['oogata'] }],
    ['JLPT level', 'jlptStatus', 'n3', { jlptStatus: { level: 'N3', selfDeclared: true, date: '' } }],
    ['several at once', 'multiple', { gender: 'female', birthDate: '1990-01-02' }, { gender: 'female', birthDate: '1990-01-02' }],
  ])('%s', (_, field, value, expected) => {
    expect(applyVoiceUpdate(base, field, value)).toMatchObject(expected);
  });

  it('adds history entries and ignores unknown fields', () => {
    const next = applyVoiceUpdate(base, 'workHistory', { company: 'Aoba', position: 'Driver' });
    expect(next.workHistory).toHaveLength(1);
    expect(next.workHistory[0]).toMatchObject({ company: 'Aoba', position: 'Driver', isCurrent: false });
    expect(applyVoiceUpdate(base, 'password', 'x')).toBe(base);
    expect(applyVoiceUpdate(base, 'gender', 'other')).toBe(base);
  });
});
