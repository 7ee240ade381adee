import { afterEach, describe, expect, it, vi } from 'vitest';
import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { TopErrorBoundary } from './TopErrorBoundary';

afterEach(cleanup);

let shouldThrow = true;
function Fragile() {
  if (shouldThrow) throw new Error('profile data is corrupt');
  return <p>recovered</p>;
}

describe('TopErrorBoundary', () => {
  it.each([
    ['en', 'Unexpected Error', 'Auto-Repair Drafts & Recover'],
    ['ja', '予期せぬエラーが発生しました', '一時データを自動修復して復帰'],
    ['ru', 'Непредвиденная ошибка', 'Восстановить черновики и продолжить'],
    ['pt', '予期せぬエラーが発生しました', '一時データを自動修復して復帰'], // unknown languages read as Japanese, the reference
  ])('shows the crash card in %s', (lang, title, repair) => {
    shouldThrow = true;
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    render(<TopErrorBoundary lang={lang}><Fragile /></TopErrorBoundary>);
    expect(screen.getByRole('heading', { level: 1 }).textContent).toBe(title);
    expect(screen.getByText(repair)).toBeTruthy();
  });

  it('repair clears the per-tab navigation memory, asks the guardian to heal, and renders again', () => {
    shouldThrow = true;
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    sessionStorage.setItem('zelvo_active_tab', 'tools');
    sessionStorage.setItem('zelvo_profile_subpage', 'x');
    const heal = vi.fn();
    window.addEventListener('zelvo:guardian-repair', heal);
    render(<TopErrorBoundary lang="en"><Fragile /></TopErrorBoundary>);
    fireEvent.click(screen.getByText('Developer Details'));
    expect(screen.getByText(/profile data is corrupt/)).toBeTruthy();
    shouldThrow = false;
    fireEvent.click(screen.getByText('Auto-Repair Drafts & Recover'));
    expect(screen.getByText('recovered')).toBeTruthy();
    expect(sessionStorage.getItem('zelvo_active_tab')).toBeNull();
    expect(sessionStorage.getItem('zelvo_profile_subpage')).toBeNull();
    expect(heal).toHaveBeenCalledTimes(1);
  });
});
