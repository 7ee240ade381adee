// The app's study progress module on its own page, with the session booted (it hands requests their
// token) and the engine loaded as at start-up, so a browser suite can study, push and pull as the studio
// does against the real backend.
import '../../../app/session';
import { loadEngine } from '../../../app/platform/engine';
import * as progress from '../../../app/study/progress';

await loadEngine();
(window as unknown as { __study: typeof progress }).__study = progress;
document.getElementById('status')!.textContent = 'ready';
