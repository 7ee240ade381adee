// The whole application shell from source against a real backend, for the jobs tab as a user meets it:
// filters across tab switches, the layout in every language, the new-jobs pill. The feed store is
// exposed as window.__zelvo so a test can ask the server for new jobs without waiting a minute.
import { createRoot } from 'react-dom/client';
import { initI18n } from '../../../app/i18n';
import { AuthProvider } from '../../../app/session';
import { ShellRoot } from '../../../app/shell/ShellRoot';
import { getJobFeed } from '../../../app/jobs/jobFeed';
import { loadEngine } from '../../../app/platform/engine';
import '../../../app/shell/shell.css';

initI18n();
await loadEngine();
(window as unknown as { __zelvo: unknown }).__zelvo = { feed: getJobFeed() };

createRoot(document.getElementById('root')!).render(
  <AuthProvider>
    <ShellRoot />
  </AuthProvider>,
);
