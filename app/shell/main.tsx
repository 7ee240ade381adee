import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { initI18n } from '../i18n';
import { installPreloadErrorHandler } from './chunkRecovery';
import { applyDarkMode, readDarkMode } from './settings';
import { AuthProvider } from '../session';
import { startUpdateTimers } from '../platform/updater';
import { ShellRoot } from './ShellRoot';
import './shell.css';

// Start-up order matters: texts must be ready before anything renders, and the failed-preload
// handler must be in place before the first lazy screen is requested.
initI18n();
applyDarkMode(readDarkMode());
startUpdateTimers();
installPreloadErrorHandler();

createRoot(document.getElementById('root')!).render(
  <StrictMode>
    <AuthProvider>
      <ShellRoot />
    </AuthProvider>
  </StrictMode>,
);
