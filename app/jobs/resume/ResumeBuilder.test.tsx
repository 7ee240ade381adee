// The builder keeps the form in the profile: 800 ms after the last keystroke, at once when the page
// closes, and voice-agent updates go through the same path.
import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { initI18n } from '../../i18n';
import { loadTestEngine } from '../../platform/testing/engine';
import ResumeBuilder from './ResumeBuilder';
import { AUTOSAVE_DELAY_MS } from './useResumeAutosave';
import { VOICE_RESUME_EVENT } from './voiceUpdate';

beforeAll(async () => {
  await loadTestEngine();
  initI18n('ja');
});
beforeEach(() => vi.useFakeTimers());
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

const nameInput = () => screen.getByRole('textbox', { name: '氏名' }) as HTMLInputElement;

describe('autosave', () => {
  it('saves once, 800 ms after the last change, with the twin fields', async () => {
    const save = vi.fn(async (_changes: Record<string, unknown>) => undefined);
    render(<ResumeBuilder profileData={{ fullName: 'Mehmon', stayDays: '90' }} onUpdateProfile={save} />);
    expect(nameInput().value).toBe('');
    fireEvent.change(nameInput(), { target: { value: 'Ali' } });
    await act(() => vi.advanceTimersByTimeAsync(AUTOSAVE_DELAY_MS - 100));
    fireEvent.change(nameInput(), { target: { value: 'Ali Valiyev' } });
    await act(() => vi.advanceTimersByTimeAsync(AUTOSAVE_DELAY_MS - 1));
    expect(save).not.toHaveBeenCalled();
    await act(() => vi.advanceTimersByTimeAsync(1));
    expect(save).toHaveBeenCalledTimes(1);
    expect(save.mock.calls[0][0]).toMatchObject({ fullName: 'Ali Valiyev', furigana: 'アリ ヴァリイェフ', stayDays: '90', stayDaysInIssuingCountry: '90' });
  });

  it('flushes a pending change when the page closes', async () => {
    const save = vi.fn(async (_changes: Record<string, unknown>) => undefined);
    const view = render(<ResumeBuilder profileData={{}} onUpdateProfile={save} />);
    fireEvent.change(nameInput(), { target: { value: 'Aziz' } });
    view.unmount();
    expect(save).toHaveBeenCalledTimes(1);
    expect(save.mock.calls[0][0]).toMatchObject({ fullName: 'Aziz' });
  });

  it('keeps the form on screen when saving fails, and says so', async () => {
    const save = vi.fn(async (_changes: Record<string, unknown>) => { throw new Error('offline'); });
    render(<ResumeBuilder profileData={{}} onUpdateProfile={save} />);
    fireEvent.change(nameInput(), { target: { value: 'Aziz' } });
    await act(() => vi.advanceTimersByTimeAsync(AUTOSAVE_DELAY_MS));
    expect(nameInput().value).toBe('Aziz');
    expect(document.querySelector('[data-save-status="failed"]')?.textContent).toContain('保存できませんでした');
  });

  it('takes voice-agent updates through the same save', async () => {
    const save = vi.fn(async (_changes: Record<string, unknown>) => undefined);
    render(<ResumeBuilder profileData={{ motivation: 'old', motivationJa: '古い' }} onUpdateProfile={save} />);
    act(() => {
      window.dispatchEvent(new CustomEvent(VOICE_RESUME_EVENT, { detail: { field: 'motivation', value: 'Yangi matn' } }));
    });
    await act(() => vi.advanceTimersByTimeAsync(AUTOSAVE_DELAY_MS));
    expect(save.mock.calls[0][0]).toMatchObject({ motivation: 'Yangi matn', motivationJa: '' });
  });

  it('shows "AIで整える" as unavailable', () => {
    render(<ResumeBuilder profileData={{}} onUpdateProfile={vi.fn()} />);
    const buttons = screen.getAllByRole('button', { name: /AIで整える/ });
    expect(buttons).toHaveLength(2);
    expect(buttons.every((b) => (b as HTMLButtonElement).disabled)).toBe(true);
  });
});
