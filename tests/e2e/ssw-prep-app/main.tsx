// The whole application shell from source, pointed at a real backend, for the skilled-worker preparation
// journey: a refused application, the preparation notice, the profile's Document Passport and the retry.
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
