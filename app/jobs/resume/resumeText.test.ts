import { describe, expect, it } from 'vitest';
import { cleanPdfText } from './pdfText';
import { resumeFileName } from './fileName';
import { resolveSafeResumePhotoUrl, type PhotoUrlContext } from './photoUrl';

describe('PDF text cleaning', () => {
  it.each([
    ['O‘zbekiston ʻA’ `b′', "O'zbekiston 'A' 'b'"],
    ['“quoted” „x‟', '"quoted" "x"'],
    ['1‐2‑3–4−5－6', '1-2-3-4-5-6'],
    ['山﨑 髙橋 渡邉 渡邊 濵田 栁井 桒原 \ufa10本', '山崎 高橋 渡辺 渡辺 浜田 柳井 桑原 塚本'],
    ['a\u00a0b\u202fc', 'a b c'],
    ['zero\u200bwidth\ufeff', 'zerowidth'],
    ['evil\u202ereversed\u2066x\u0007', 'evilreversedx'],
    ['line\nbreak\ttab\r\nend', 'line break tab end'],
  ])('%j → %j', (input, expected) => {
    expect(cleanPdfText(input)).toBe(expected);
  });

  it('keeps line breaks in multi-line boxes only', () => {
    expect(cleanPdfText('a\r\nb\tc\rd', true)).toBe('a\nb c\nd');
    expect(cleanPdfText(null)).toBe('');
  });
});

describe('résumé file name', () => {
  it.each([
    ['Ali  Valiyev.pdf', 'Rirekisho_Ali_Valiyev.pdf'],
    ['...', 'Rirekisho_resume.pdf'],
    ['', 'Rirekisho_resume.pdf'],
    ['山田　太郎', 'Rirekisho_山田_太郎.pdf'],
    ['../../etc/passwd', 'Rirekisho_etc_passwd.pdf'],
    ['Ｎｇｕｙễn Văn A.PDF', 'Rirekisho_Nguyễn_Văn_A.pdf'],
    ['-_.a.b_-', 'Rirekisho_a.b.pdf'],
    ['x'.repeat(70), `Rirekisho_${'x'.repeat(60)}.pdf`],
    [`${'a'.repeat(59)} b`, `Rirekisho_${'a'.repeat(59)}.pdf`],
  ])('%j → %j', (name, expected) => {
    expect(resumeFileName(name)).toBe(expected);
  });
});

describe('resolveSafeResumePhotoUrl', () => {
  const ctx: PhotoUrlContext = { apiBase: 'https://api.zelvo.test', webBase: 'https://zelvo.test', origin: 'zelvo-app://localhost' };
  const onWeb: PhotoUrlContext = { ...ctx, origin: 'https://zelvo.test' };
  it.each([
    ['data:image/jpeg;base64,/9j/4AAQ', ctx, 'data:image/jpeg;base64,/9j/4AAQ'],
    ['data:image/webp;base64,UklGRg==', ctx, 'data:image/webp;base64,UklGRg=='],
    ['data:image/gif;base64,R0lGOD', ctx, null],
    ['data:image/svg+xml;base64,PHN2Zz4=', ctx, null],
    ['data:text/html;base64,PGI+', ctx, null],
    ['//evil.test/x.jpg', ctx, null],
    ['/\t/evil.test/x.jpg', ctx, null],
    ['/api/media/../x', ctx, null],
    ['/api/media/%2e%2e/x', ctx, null],
    ['/api/users/1', ctx, null],
    ['/api/media/a_b.jpg', ctx, 'https://api.zelvo.test/api/media/a_b.jpg'],
    ['/api/media/a/b.jpg', ctx, null],
    ['/images/presets/x.jpg', ctx, '/images/presets/x.jpg'],
    ['/images\\x.jpg', ctx, null],
    ['https://api.zelvo.test/api/media/p1.webp', ctx, 'https://api.zelvo.test/api/media/p1.webp'],
    ['https://api.zelvo.test/api/users/1', ctx, null],
    ['https://user:pw@api.zelvo.test/api/media/p1.jpg', ctx, null],
    ['https://user@api.zelvo.test/api/media/p1.jpg', ctx, null],
    ['https://zelvo.test/api/media/p1.jpg', ctx, 'https://api.zelvo.test/api/media/p1.jpg'],
    ['https://zelvo.test/images/a.jpg', ctx, null],
    ['https://zelvo.test/images/a.jpg', onWeb, 'https://zelvo.test/images/a.jpg'],
    ['https://zelvo.test/api/me', onWeb, null],
    ['https://evil.test/a.jpg', ctx, null],
    ['https://zelvo.test.evil.test/api/media/a.jpg', ctx, null],
    ['javascript:alert(1)', ctx, null],
    ['ftp://api.zelvo.test/api/media/a.jpg', ctx, null],
    ['blob:zelvo-app://localhost/1234-abcd', ctx, 'blob:zelvo-app://localhost/1234-abcd'],
    ['blob:zelvo-other://localhost/1234-abcd', ctx, null],
    ['blob:https://api.zelvo.test/1234', ctx, 'blob:https://api.zelvo.test/1234'],
    ['blob:http://localhost:5173/1234', ctx, 'blob:http://localhost:5173/1234'],
    ['blob:https://evil.test/1234', ctx, null],
    [42, ctx, null],
  ])('%j', (raw, context, expected) => {
    expect(resolveSafeResumePhotoUrl(raw, context)).toBe(expected);
  });

  it('accepts blob URLs of the page itself', () => {
    const page: PhotoUrlContext = { ...ctx, origin: 'http://127.0.0.1:4000' };
    expect(resolveSafeResumePhotoUrl('blob:http://127.0.0.1:4000/ab', page)).toBe('blob:http://127.0.0.1:4000/ab');
    expect(resolveSafeResumePhotoUrl('http://127.0.0.1:4000/images/a.png', page)).toBe('http://127.0.0.1:4000/images/a.png');
    expect(resolveSafeResumePhotoUrl('http://127.0.0.1:4000/api/media/a.png', page)).toBe(null);
  });

  it('resolves media paths against a same-origin backend', () => {
    expect(resolveSafeResumePhotoUrl('/api/media/x.png', { apiBase: '', webBase: '', origin: 'https://zelvo.test' })).toBe('/api/media/x.png');
  });
});
