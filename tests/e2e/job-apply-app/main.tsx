// The whole application shell from source, pointed at a real backend, so job detail and applying can be
// exercised end to end (sign-up, deep links, the apply flow and its sheets) in a browser.
import { createRoot } from 'react-dom/client';
import { initI18n } from '../../../app/i18n';
import { AuthProvider } from '../../../app/session';
import { ShellRoot } from '../../../app/shell/ShellRoot';
import { loadEngine } from '../../../app/platform/engine';
import '../../../app/shell/shell.css';

initI18n();
await loadEngine();

createRoot(document.getElementById('root')!).render(
  <AuthProvider>
    <ShellRoot />
  </AuthProvider>,
);
