// The update manager wired to the real bridge wrapper, with a fake bridge object in the page.
import { afterEach, describe, expect, it } from 'vitest';

interface Sent {
  command: string;
  args: Record<string, unknown>;
}

function installBridge() {
  const sent: Sent[] = [];
  const callbacks = new Map<number, (payload: unknown) => void>();
  let settleDownload: (() => void) | null = null;
  window.__ZELVO_IPC__ = {
    invoke: async (command, args = {}) => {
      // The page's bridge sends JSON text: channels travel as their "__CHANNEL__:<id>" form.
      sent.push({ command, args: JSON.parse(JSON.stringify(args)) });
      if (command === 'plugin:updater|check') return { rid: 3, version: '1.4.0', body: '', date: null };
      if (command === 'plugin:updater|download_and_install') return new Promise<void>((resolve) => (settleDownload = resolve));
      return null;
    },
    registerCallback: (fn) => {
      const id = callbacks.size + 1;
      callbacks.set(id, fn);
      return id;
    },
    unregisterCallback: (id) => callbacks.delete(id),
  };
  return { sent, callbacks, finish: () => settleDownload?.() };
}

afterEach(() => {
  delete window.__ZELVO_IPC__;
});

describe('update manager over the bridge', () => {
  it('passes a channel to the host and applies out-of-order progress in index order', async () => {
    const bridge = installBridge();
    const { updateManager } = await import('./index');
    const progress: number[] = [];
    updateManager.subscribe((s) => {
      if (s.status === 'downloading') progress.push(s.progress);
    });

    await updateManager.check(true);
    await Promise.resolve();
    const download = bridge.sent.find((s) => s.command === 'plugin:updater|download_and_install')!;
    expect(download.args.rid).toBe(3);
    const id = Number(String(download.args.onEvent).replace('__CHANNEL__:', ''));
    const deliver = bridge.callbacks.get(id)!;

    deliver({ index: 2, message: { event: 'Progress', data: { chunkLength: 60 } } });
    deliver({ index: 1, message: { event: 'Progress', data: { chunkLength: 30 } } });
    expect(updateManager.getState().progress).toBe(0); // "Started" has not arrived yet
    deliver({ index: 0, message: { event: 'Started', data: { contentLength: 100 } } });
    deliver({ index: 4, end: true });
    deliver({ index: 3, message: { event: 'Finished' } });
    expect(progress).toEqual([0, 2, 30, 90, 100]);
    expect(bridge.callbacks.has(id)).toBe(false);

    bridge.finish();
    await new Promise((r) => setTimeout(r, 0));
    expect(bridge.sent.at(-1)!.command).toBe('plugin:process|restart');
  });
});
