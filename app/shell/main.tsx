import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { initI18n } from '../i18n';
import { installPreloadErrorHandler } from './chunkRecovery';
import { applyDarkMode, readDarkMode } from './settings';
import { AuthProvider } from '../session';
import { ViewAsBanner } from '../session/screens/ViewAsBanner';
import { startUpdateTimers } from '../updater';
import { loadEngine } from '../platform/engine';
import { ShellRoot } from './ShellRoot';
import './fonts.css';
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

createRoot(document.getElementById('root')!).render(
  <StrictMode>
    <AuthProvider>
      <ViewAsBanner />
      <ShellRoot />
    </AuthProvider>
  </StrictMode>,
);
