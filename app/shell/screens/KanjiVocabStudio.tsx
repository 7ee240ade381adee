import { useState } from 'react';
import { useT } from '../../i18n';
import { AppSheet } from '../../ui/AppSheet';
import { ComingSoonPanel } from '../ComingSoon';
import type { StudyTab } from '../deepLinks';

/** The study studio's frame: its two tabs and the character a link asked for. */
export default function KanjiVocabStudio({ initialTab, initialChar, initialQuery, onClose }: { initialTab: StudyTab; initialChar: string; initialQuery: string; onClose: () => void }) {
  const { t } = useT();
  const [tab, setTab] = useState<StudyTab>(initialTab);
  return (
    <AppSheet open onClose={onClose} title={t('featureStudioTitle', '漢字・単語ノート')} className="sheet--tall">
      <div data-overlay="studio" data-study-tab={tab} data-study-char={initialChar} data-study-query={initialQuery}>
        <div className="segmented" role="tablist">
          <button type="button" role="tab" aria-selected={tab === 'kanji'} className={tab === 'kanji' ? 'is-active' : ''} onClick={() => setTab('kanji')}>{t('studyKanjiTab', '漢字')}</button>
          <button type="button" role="tab" aria-selected={tab === 'vocab'} className={tab === 'vocab' ? 'is-active' : ''} onClick={() => setTab('vocab')}>{t('studyVocabTab', '単語')}</button>
        </div>
        {tab === 'kanji' && initialChar && <div className="study-char" lang="ja">{initialChar}</div>}
        <ComingSoonPanel feature="studio" />
      </div>
    </AppSheet>
  );
}
