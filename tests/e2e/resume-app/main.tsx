// The résumé builder on its own page with the real PDF path (library, fonts from the page's origin,
// photo handling). The profile comes from the test (window.__resumeProfile); saves are recorded in
// window.__resumeSaves instead of going to a backend.
import { createRoot } from 'react-dom/client';
import { initI18n } from '../../../app/i18n';
import { loadEngine } from '../../../app/platform/engine';
import ResumeBuilder from '../../../app/jobs/resume/ResumeBuilder';
import '../../../app/shell/shell.css';

declare global {
  interface Window {
    __resumeProfile?: Record<string, unknown>;
    __resumeSaves: Record<string, unknown>[];
  }
}

initI18n('ja');
await loadEngine();
window.__resumeSaves = [];

createRoot(document.getElementById('root')!).render(
  <ResumeBuilder
    profileData={window.__resumeProfile ?? {}}
    onUpdateProfile={async (changes) => {
      window.__resumeSaves.push(changes);
    }}
  />,
);
