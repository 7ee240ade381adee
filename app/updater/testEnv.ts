// A scripted surroundings for the update manager: a fake host bridge whose commands the test answers.
import { vi, type Mock } from 'vitest';
import type { AppConfig } from './appConfig';
import type { ShellKind, UpdaterEnvironment } from './manager';

export interface Deferred<T> {
  promise: Promise<T>;
  resolve: (value: T) => void;
  reject: (err: unknown) => void;
}

export function deferred<T>(): Deferred<T> {
  let resolve!: (value: T) => void;
  let reject!: (err: unknown) => void;
  const promise = new Promise<T>((res, rej) => {
    resolve = res;
    reject = rej;
  });
  return { promise, resolve, reject };
}

export interface FakeHost {
  env: UpdaterEnvironment;
  calls: { command: string; args?: Record<string, unknown> }[];
  /** Answer for "plugin:updater|check" (a function may throw to fail the command). */
  checkAnswer: () => unknown;
  /** The pending "download_and_install" command, resolved or rejected by the test. */
  download: Deferred<unknown> | null;
  /** Sends one host event on the download channel. */
  emit(event: unknown): void;
  restartAnswer: () => unknown;
  openerAnswer: () => unknown;
  shell: ShellKind;
  config: AppConfig | null;
  fetch: Mock<(url: string) => Promise<Response>>;
  reload: ReturnType<typeof vi.fn>;
  openWindow: ReturnType<typeof vi.fn>;
}

export function fakeHost(shell: ShellKind = 'desktop'): FakeHost {
  let onMessage: ((m: unknown) => void) | null = null;
  const host: FakeHost = {
    calls: [],
    checkAnswer: () => null,
    download: null,
    emit: (event) => onMessage?.(event),
    restartAnswer: () => null,
    openerAnswer: () => null,
    shell,
    config: null,
    fetch: vi.fn(async () => new Response('{}', { status: 404 })),
    reload: vi.fn(),
    openWindow: vi.fn(),
    env: undefined as unknown as UpdaterEnvironment,
  };
  host.env = {
    shell: () => host.shell,
    userAgent: () => 'Mozilla/5.0 (Windows NT 10.0; Win64; x64)',
    invoke: async (command, args) => {
      host.calls.push({ command, args });
      switch (command) {
        case 'plugin:updater|check':
          return host.checkAnswer();
        case 'plugin:updater|download_and_install':
          host.download = deferred<unknown>();
          return host.download.promise;
        case 'plugin:process|restart':
          return host.restartAnswer();
        case 'plugin:opener|open_url':
          return host.openerAnswer();
        default:
          throw new Error(`unexpected command ${command}`);
      }
    },
    channel: (listener) => {
      onMessage = listener;
      return '__CHANNEL__:7';
    },
    fetchAppConfig: async () => host.config,
    fetch: host.fetch as unknown as typeof fetch,
    serviceWorkerRegistrations: async () => [],
    reload: host.reload as unknown as () => void,
    openWindow: host.openWindow as unknown as (url: string) => void,
    buildId: '24cb058243e5',
  };
  return host;
}

export function commands(host: FakeHost): string[] {
  return host.calls.map((c) => c.command);
}
