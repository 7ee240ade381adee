import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { useState } from 'react';
import { initI18n } from '../i18n';
import { AppSheet } from './AppSheet';

beforeAll(() => {
  initI18n('en');
});
afterEach(cleanup);

function Harness({ onClose = () => undefined, layer }: { onClose?: () => void; layer?: 'modal' | 'underTabBar' }) {
  const [open, setOpen] = useState(false);
  return (
    <>
      <button type="button" onClick={() => setOpen(true)}>open</button>
      <AppSheet open={open} title="Filters" layer={layer} onClose={() => { onClose(); setOpen(false); }}>
        <input aria-label="first" />
        <button type="button">last</button>
      </AppSheet>
    </>
  );
}

describe('AppSheet', () => {
  it('is a labelled modal dialog that takes focus and gives it back', () => {
    render(<Harness />);
    const opener = screen.getByText('open');
    opener.focus();
    fireEvent.click(opener);
    const dialog = screen.getByRole('dialog', { name: 'Filters' });
    expect(dialog.getAttribute('aria-modal')).toBe('true');
    expect(dialog.contains(document.activeElement)).toBe(true);
    fireEvent.keyDown(document.activeElement!, { key: 'Escape' });
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(document.activeElement).toBe(opener);
  });

  it('keeps Tab inside the sheet', () => {
    render(<Harness />);
    fireEvent.click(screen.getByText('open'));
    const last = screen.getByText('last');
    const close = screen.getByRole('button', { name: 'Close' });
    // jsdom has no layout, so every focusable counts as visible.
    Object.defineProperty(HTMLElement.prototype, 'offsetParent', { configurable: true, get: () => document.body });
    last.focus();
    fireEvent.keyDown(last, { key: 'Tab' });
    expect(document.activeElement).toBe(close);
    fireEvent.keyDown(close, { key: 'Tab', shiftKey: true });
    expect(document.activeElement).toBe(last);
  });

  it('under the tab bar it is no modal: the bar stays reachable by Tab, Escape still closes it', () => {
    render(<Harness layer="underTabBar" />);
    fireEvent.click(screen.getByText('open'));
    const dialog = screen.getByRole('dialog', { name: 'Filters' });
    expect(dialog.getAttribute('aria-modal')).toBeNull();
    expect(dialog.closest('.sheet-root--under-tabbar')).not.toBeNull();
    const last = screen.getByText('last');
    last.focus();
    const tab = new KeyboardEvent('keydown', { key: 'Tab', bubbles: true, cancelable: true });
    last.dispatchEvent(tab);
    expect(tab.defaultPrevented).toBe(false);
    fireEvent.keyDown(last, { key: 'Escape' });
    expect(screen.queryByRole('dialog')).toBeNull();
  });

  it('closes from the backdrop and the close button', () => {
    const onClose = vi.fn();
    render(<Harness onClose={onClose} />);
    fireEvent.click(screen.getByText('open'));
    fireEvent.click(document.querySelector('.sheet-backdrop')!);
    fireEvent.click(screen.getByText('open'));
    fireEvent.click(screen.getByRole('button', { name: 'Close' }));
    expect(onClose).toHaveBeenCalledTimes(2);
  });
});
