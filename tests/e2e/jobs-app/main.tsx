// A page with only the jobs tab, pointed at a real backend, so the feed can be exercised in a browser.
// The feed store and the block list are exposed as window.__zelvo for the tests.
import { createRoot } from 'react-dom/client';
import { initI18n } from '../../../app/i18n';
import { blockTarget, unblockTarget } from '../../../app/jobs/blockList';
import DriverFeed from '../../../app/jobs/DriverFeed';
import { getJobFeed } from '../../../app/jobs/jobFeed';
import { loadEngine } from '../../../app/platform/engine';

const lang = new URLSearchParams(location.search).get('lang') ?? 'ja';
initI18n(lang);
await loadEngine();
const feed = getJobFeed();
(window as unknown as { __zelvo: unknown }).__zelvo = { feed, blockTarget, unblockTarget };

createRoot(document.getElementById('root')!).render(<DriverFeed feed={feed} userRole="driver" />);
