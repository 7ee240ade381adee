import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { initI18n } from '../i18n';
import { installPreloadErrorHandler } from './chunkRecovery';
import { applyDarkMode, readDarkMode } from './settings';
import { AuthProvider } from '../session';
import { ViewAsBanner } from '../session/screens/ViewAsBanner';
import { startUpdateTimers } from '../platform/updater';
import { loadEngine } from '../platform/engine';
import { ShellRoot } from './ShellRoot';
import './shell.css';

// Start-up order matters: texts must be ready before anything renders, and the failed-preload
// handler must be in place before the first lazy screen is requested.
initI18n();
applyDarkMode(readDarkMode());
startUpdateTimers();
installPreloadErrorHandler();
// The rules engine (places, listings, form checks) is fetched and instantiated once, in parallel
// with the first render; screens that need it await the same promise.
loadEngine().catch((err: unknown) => console.warn('[engine] could not load the rules engine:', err));

// The handwriting notebook's font comes from Google Fonts. It is requested once the first screen is up,
// so an offline start never waits on it.
function loadHandwritingFont(): void {
  const link = document.createElement('link');
  link.rel = 'stylesheet';
  link.href = 'https://fonts.googleapis.com/css2?family=Klee+One:wght@400;600&display=swap';
  document.head.appendChild(link);
}

createRoot(document.getElementById('root')!).render(
  <StrictMode>
    <AuthProvider>
      <ViewAsBanner />
      <ShellRoot />
    </AuthProvider>
  </StrictMode>,
);

const idle = (window as { requestIdleCallback?: (cb: () => void, o?: { timeout: number }) => void }).requestIdleCallback;
if (idle) idle(loadHandwritingFont, { timeout: 3000 });
else setTimeout(loadHandwritingFont, 1500);
