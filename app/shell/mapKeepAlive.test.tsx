import { afterEach, describe, expect, it, vi } from 'vitest';
import { act, renderHook } from '@testing-library/react';
import { useMapKeepAlive } from './mapKeepAlive';

afterEach(() => {
  vi.useRealTimers();
  document.body.innerHTML = '';
});

describe('useMapKeepAlive', () => {
  it('keeps the map for 15 s after closing; reopening within that time reuses it', () => {
    vi.useFakeTimers();
    const { result, rerender } = renderHook(({ open }) => useMapKeepAlive(open), { initialProps: { open: true } });
    rerender({ open: false });
    act(() => {
      vi.advanceTimersByTime(10_000);
    });
    expect(result.current).toBe(true);
    rerender({ open: true });
    rerender({ open: false });
    act(() => {
      vi.advanceTimersByTime(14_999);
    });
    expect(result.current).toBe(true);
    act(() => {
      vi.advanceTimersByTime(1);
    });
    expect(result.current).toBe(false);
  });

  it('stays while a trip is being recorded', () => {
    vi.useFakeTimers();
    document.body.innerHTML = '<div class="trip-recording-active"></div>';
    const { result, rerender } = renderHook(({ open }) => useMapKeepAlive(open), { initialProps: { open: true } });
    rerender({ open: false });
    act(() => {
      vi.advanceTimersByTime(60_000);
    });
    expect(result.current).toBe(true);
    document.body.innerHTML = '';
    act(() => {
      vi.advanceTimersByTime(15_000);
    });
    expect(result.current).toBe(false);
  });

  it('never mounts a map that was never opened', () => {
    const { result } = renderHook(() => useMapKeepAlive(false));
    expect(result.current).toBe(false);
  });
});
