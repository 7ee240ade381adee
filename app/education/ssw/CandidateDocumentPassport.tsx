// The Document Passport: the candidate's facts for the skilled-worker visa and the licence conversion,
// the hiring track they give, and the factual sheet's seven rows beside the legal benchmarks. Each change
// is saved into the draft on this device and reported to the host; the draft can be shared as a code or
// a file and a shared one imported.
import { useEffect, useMemo, useState, type ChangeEvent } from 'react';
import { pickText, useT } from '../../i18n';
import { AppSheet } from '../../ui/AppSheet';
import { ExplicitConsentCheckboxes } from './ExplicitConsentCheckboxes';
import { GaimenQuiz } from './GaimenQuiz';
import { SHEET_DISCLAIMER } from './legalTexts';
import { evaluatePassport, passportChange, passportFacts, visaChoiceOf, type PassportFacts } from './passportModel';
import { prepItemText } from './prepItems';
import { importPrepDraft, loadPrepDraft, PREP_DRAFT_EVENT, savePrepDraft, type ImportError, type PrepDraft } from './prepDraft';
import { sharePrepDraft } from './share';
import { factText, rowLabel, sourceLabel } from './sheetRows';
import { SswLaneBadge } from './SswLaneBadge';
import { isSswToolkitEnabled } from './toolkitSwitch';
import { VISA_OPTIONS } from './visaOptions';
import './ssw.css';

/** The facts the passport edits; a candidate's own import hands these (and only these) to the host. */
export const PASSPORT_FACT_FIELDS = [
  'visaStatus', 'residesInJapan', 'targetSector', 'jlptLevel', 'foreignLicenseIssueDate', 'foreignLicenseExpiryDate',
  'stayDaysConfirmed', 'classNkPassDate', 'japaneseLicenseClass', 'hasJapaneseLicense', 'completedNewDriverTraining',
  'confirmedNoDepositOrPenalty', 'thirdPartySharingConsentGranted', 'privacyPurposeAgreed', 'noMyNumberConfirmed',
] as const;

export type PassportViewer = 'candidate' | 'driver' | 'company' | 'agency' | 'other';

export interface CandidateDocumentPassportProps {
  /** Whose draft this is (a user id; empty for nobody in particular). */
  owner: string;
  /** The profile or candidate record the server classifies; the draft's facts go over it. */
  profile?: Record<string, unknown> | null;
  viewer?: PassportViewer;
  /** Preview and view-as modes: shown, never written. */
  readOnly?: boolean;
  senderName?: string;
  senderRole?: string;
  /** Each saved change (the changed facts), for the host to store where the server reads them. */
  onChange?: (facts: PassportFacts) => void;
  /** Shown even while the toolkit is switched off. */
  force?: boolean;
}

const JLPT_CHOICES = [
  { value: 'NONE', label: null },
  { value: 'N4', label: 'N4 / JFT-Basic (A2.2)' },
  { value: 'N3', label: 'N3 (B1)' },
  { value: 'N2', label: 'N2' },
  { value: 'N1', label: 'N1' },
];

const JP_CLASSES = [
  { value: 'none', key: 'sswJpClassNone', def: 'なし' },
  { value: 'class1_ordinary', key: 'sswJpClassOrdinary', def: '普通免許（一種）' },
  { value: 'class1_medium', key: 'sswJpClassMedium', def: '中型免許（一種）' },
  { value: 'class1_large', key: 'sswJpClassLarge', def: '大型免許（一種）' },
  { value: 'class2', key: 'sswJpClassTwo', def: '二種免許（旅客）' },
];

const IMPORT_ERROR_TEXT: Record<ImportError, { key: string; def: string }> = {
  EMPTY_INPUT: { key: 'sswImportEmpty', def: '読み込む内容がありません。コードを貼り付けるか、ファイルを選んでください。' },
  INVALID_JSON: { key: 'sswImportInvalidJson', def: '共有コードまたはJSONファイルとして読み取れません。' },
  INVALID_FORMAT: { key: 'sswImportInvalidFormat', def: 'このファイルにはパスポートの内容が入っていません。' },
};

const text = (v: unknown): string => (typeof v === 'string' ? v : typeof v === 'number' && Number.isFinite(v) ? String(v) : '');

function pickPassportFacts(facts: PassportFacts): PassportFacts {
  const out: PassportFacts = {};
  for (const field of PASSPORT_FACT_FIELDS) if (facts[field] !== undefined) out[field] = facts[field];
  return out;
}

export function CandidateDocumentPassport(props: CandidateDocumentPassportProps) {
  const { t, lang } = useT();
  const { owner, profile, viewer = 'candidate', readOnly = false, onChange } = props;
  const [draft, setDraft] = useState<PrepDraft>(() => loadPrepDraft(owner));
  const [message, setMessage] = useState<{ text: string; error?: boolean } | null>(null);
  const [importText, setImportText] = useState('');
  const [quizOpen, setQuizOpen] = useState(false);
  const enabled = useMemo(() => props.force || isSswToolkitEnabled(), [props.force]);

  // Another screen (or an import elsewhere) may change the same draft.
  useEffect(() => {
    setDraft(loadPrepDraft(owner));
    const reload = (e: Event) => {
      const changed = (e as CustomEvent<{ owner?: string }>).detail?.owner;
      if (changed === undefined || changed === owner) setDraft(loadPrepDraft(owner));
    };
    window.addEventListener(PREP_DRAFT_EVENT, reload);
    return () => window.removeEventListener(PREP_DRAFT_EVENT, reload);
  }, [owner]);

  const facts = useMemo(() => passportFacts(profile, draft), [profile, draft]);
  const evaluation = useMemo(() => evaluatePassport(facts, Date.now()), [facts]);
  const [stayText, setStayText] = useState(() => text(facts.stayDaysConfirmed));
  useEffect(() => setStayText(text(facts.stayDaysConfirmed)), [facts.stayDaysConfirmed]);

  if (!enabled) return null;

  const isCandidate = viewer === 'candidate' || viewer === 'driver';
  const consentReadOnly = readOnly || viewer === 'company';
  const depositReadOnly = readOnly || !isCandidate;

  const save = (change: PassportFacts) => {
    const next = savePrepDraft(owner, { candidatePassport: change }, { readOnly });
    setDraft(next);
    if (!readOnly) onChange?.(change);
  };
  const set = (field: string) => (e: ChangeEvent<HTMLInputElement | HTMLSelectElement>) => {
    const target = e.target as HTMLInputElement;
    save(passportChange(field, target.type === 'checkbox' ? target.checked : target.value));
  };
  const commitStay = () => {
    if (stayText !== text(facts.stayDaysConfirmed)) save(passportChange('stayDaysConfirmed', stayText));
  };

  const share = async () => {
    setMessage(null);
    const result = await sharePrepDraft(draft, props.senderName ?? '', props.senderRole ?? 'driver');
    if (result.sharedViaNavigator) setMessage({ text: t('sswShareViaSheet', '共有しました。') });
    else if (result.copiedToClipboard) setMessage({ text: t('sswShareCopied', '共有コードをコピーしました。') });
    else if (result.downloaded) setMessage({ text: t('sswShareDownloaded', 'ファイルとして保存しました：{{file}}', { file: result.fileName }) });
    else setMessage({ text: t('sswShareFailed', '共有できませんでした。もう一度お試しください。'), error: true });
  };

  const runImport = (input: unknown) => {
    const result = importPrepDraft(owner, input, { readOnly });
    if (!result.ok) {
      const error = IMPORT_ERROR_TEXT[result.error];
      setMessage({ text: t(error.key, error.def), error: true });
      return;
    }
    setDraft(result.draft);
    setImportText('');
    setMessage({ text: t('sswImportDone', '読み込みました。パスポート番号などの個人番号は保存していません。') });
    // Only the candidate's own facts go to the host: a company importing a candidate's draft keeps it here.
    if (isCandidate && !readOnly) onChange?.(pickPassportFacts(passportFacts({}, result.draft)));
  };
  const importFile = async (e: ChangeEvent<HTMLInputElement>) => {
    const file = e.target.files?.[0];
    e.target.value = '';
    if (file) runImport(await file.text());
  };

  const track = evaluation?.track;
  const sheet = evaluation?.sheet;
  const consents = {
    privacyPurposeAgreed: facts.privacyPurposeAgreed === true,
    thirdPartySharingConsentGranted: facts.thirdPartySharingConsentGranted === true,
    noMyNumberConfirmed: facts.noMyNumberConfirmed === true,
  };

  return (
    <div className="ssw-passport" data-testid="candidate-document-passport" data-track={track?.track}>
      <p className="sheet-hint">{t('sswPassportIntro', '特定技能ビザと外免切替のための事実を入力すると、法令上の基準と並べて表示します。内容はこの端末に保存されます。')}</p>
      <p className="ssw-passport__warning" role="note" data-warning="my-number">{t('sswMyNumberWarning', 'マイナンバー（個人番号）はZelvoのどこにも入力しないでください。書類に記載がある場合は必ず隠してください。')}</p>

      {track && (
        <div className="ssw-passport__track">
          <SswLaneBadge track={track.track} sector={track.sector} jlptLevel={track.jlptLevel} japaneseLicenseClass={track.japaneseLicenseClass} />
          {sheet && <span className="ssw-passport__lane" data-lane={sheet.lane.lane}>{t('sswLaneCaption', '採用ルート')}: Lane {sheet.lane.lane}</span>}
          {track.missingItems.length > 0 && (
            <ul className="ssw-passport__missing" aria-label={t('sswPrepHeader', '入力・確認が必要な項目：')}>
              {track.missingItems.map((item) => {
                const label = prepItemText(item);
                return <li key={item} data-missing-item={item}>{label ? t(label.key, label.def) : item}</li>;
              })}
            </ul>
          )}
        </div>
      )}

      {!isCandidate && <p className="sheet-hint">{t('sswPassportReadOnly', 'この内容を変更できるのは候補者本人だけです。')}</p>}
      <div className="ssw-passport__fields">
        <label className="ssw-field">
          <span>{t('sswFieldVisa', '在留資格')}</span>
          <select name="visaStatus" value={visaChoiceOf(facts)} onChange={set('visaStatus')} disabled={readOnly}>
            <option value="">—</option>
            {VISA_OPTIONS.map((o) => <option key={o.value} value={o.value}>{lang === 'ja' ? o.official : `${o.official} — ${pickText(lang, o.meaning)}`}</option>)}
          </select>
        </label>
        <label className="ssw-field">
          <span>{t('sswFieldSector', '希望する分野')}</span>
          <select name="targetSector" value={text(facts.targetSector) || 'truck'} onChange={set('targetSector')} disabled={readOnly}>
            <option value="truck">{t('sswSectorTruck', 'トラック')}</option>
            <option value="bus">{t('sswSectorBus', 'バス')}</option>
            <option value="taxi">{t('sswSectorTaxi', 'タクシー')}</option>
          </select>
        </label>
        <label className="ssw-field">
          <span>{t('sswFieldJlpt', '日本語のレベル')}</span>
          <select name="jlptLevel" value={text(facts.jlptLevel).toUpperCase() || 'NONE'} onChange={set('jlptLevel')} disabled={readOnly}>
            {JLPT_CHOICES.map((c) => <option key={c.value} value={c.value}>{c.label ?? t('sswJlptNone', 'なし')}</option>)}
          </select>
        </label>
        <label className="ssw-field">
          <span>{t('sswFieldLicenseIssue', '外国免許の発行日')}</span>
          <input type="date" name="foreignLicenseIssueDate" value={text(facts.foreignLicenseIssueDate)} onChange={set('foreignLicenseIssueDate')} disabled={readOnly} />
        </label>
        <label className="ssw-field">
          <span>{t('sswFieldLicenseExpiry', '外国免許の有効期限')}</span>
          <input type="date" name="foreignLicenseExpiryDate" value={text(facts.foreignLicenseExpiryDate)} onChange={set('foreignLicenseExpiryDate')} disabled={readOnly} />
        </label>
        <label className="ssw-field">
          <span>{t('sswFieldStayDays', '免許取得後に発給国に滞在した日数')}</span>
          <input type="number" inputMode="numeric" min={0} name="stayDaysConfirmed" value={stayText} disabled={readOnly}
            onChange={(e) => setStayText(e.target.value)} onBlur={commitStay} onKeyDown={(e) => { if (e.key === 'Enter') commitStay(); }} />
        </label>
        <label className="ssw-field">
          <span>{t('sswFieldExamDate', '特定技能評価試験の合格日')}</span>
          <input type="date" name="classNkPassDate" value={text(facts.classNkPassDate)} onChange={set('classNkPassDate')} disabled={readOnly} />
        </label>
        <label className="ssw-field">
          <span>{t('sswFieldJpClass', '日本の運転免許')}</span>
          <select name="japaneseLicenseClass" value={text(facts.japaneseLicenseClass) || 'none'} onChange={set('japaneseLicenseClass')} disabled={readOnly}>
            {JP_CLASSES.map((c) => <option key={c.value} value={c.value}>{t(c.key, c.def)}</option>)}
          </select>
        </label>
        <label className="ssw-check">
          <input type="checkbox" name="completedNewDriverTraining" checked={facts.completedNewDriverTraining === true} onChange={set('completedNewDriverTraining')} disabled={readOnly} />
          <span>{t('sswFieldTraining', '新任運転者研修を修了しました')}</span>
        </label>
        <label className="ssw-check">
          <input type="checkbox" name="confirmedNoDepositOrPenalty" checked={facts.confirmedNoDepositOrPenalty === true} onChange={set('confirmedNoDepositOrPenalty')} disabled={depositReadOnly} />
          <span>{t('sswFieldNoDeposit', '保証金や違約金の契約を求められていないことを確認しました')}</span>
        </label>
      </div>

      <ExplicitConsentCheckboxes values={consents} includeThirdPartySharing readOnly={consentReadOnly} onChange={(id, checked) => save({ [id]: checked })} />

      {sheet && (
        <section className="ssw-sheet" data-testid="ssw-factual-sheet" aria-label={t('sswSheetTitle', '事実シート')}>
          <h3 className="ssw-sheet__title">
            {t('sswSheetTitle', '事実シート')}
            <span className="ssw-sheet__complete">{t('sswSheetCompleteness', '入力済み：{{percent}}%', { percent: sheet.completenessPercent })}</span>
          </h3>
          <ul className="ssw-sheet__rows">
            {sheet.items.map((item) => (
              <li key={item.id} className="ssw-sheet__row" data-row={item.id} data-status={item.status}>
                <div className="ssw-sheet__head">
                  <strong>{rowLabel(t, item)}</strong>
                  <span className={item.status === 'READY' ? 'ssw-chip ssw-chip--ready' : 'ssw-chip'}>
                    {item.status === 'READY' ? t('sswStatusReady', '基準を満たしています') : t('sswStatusPending', 'まだです')}
                  </span>
                </div>
                <p className="ssw-sheet__fact">{factText(t, item, sheet)} · <span className="ssw-sheet__source">{sourceLabel(t, item)}</span></p>
                <p className="ssw-sheet__benchmark" lang="ja" title={t('sswBenchmarkCaption', '法令上の基準（公式の日本語）')}>{item.officialRequirement} <span className="ssw-sheet__rule">{item.ruleId}</span></p>
              </li>
            ))}
          </ul>
          <p className="ssw-sheet__disclaimer">{pickText(lang, SHEET_DISCLAIMER)}</p>
        </section>
      )}

      <div className="ssw-passport__actions">
        <button type="button" className="btn btn--secondary" data-action="share-passport" onClick={() => void share()}>{t('sswShareButton', 'パスポートを共有')}</button>
        <button type="button" className="btn btn--ghost" data-action="open-quiz" onClick={() => setQuizOpen(true)}>{t('sswQuizOpen', '外免切替 理解度チェック')}</button>
      </div>

      {!readOnly && (
        <details className="ssw-import">
          <summary>{t('sswImportTitle', '共有されたパスポートを読み込む')}</summary>
          <label className="ssw-field">
            <span>{t('sswImportHint', 'ZELVO-SSW: で始まるコードかJSONを貼り付けるか、ファイルを選んでください。')}</span>
            <textarea name="importText" rows={3} value={importText} onChange={(e) => setImportText(e.target.value)} />
          </label>
          <div className="ssw-passport__actions">
            <button type="button" className="btn btn--primary" data-action="import-passport" onClick={() => runImport(importText)}>{t('sswImportButton', '読み込む')}</button>
            <label className="btn btn--ghost">
              {t('sswImportFile', 'ファイルを選ぶ')}
              <input type="file" accept="application/json,.json,text/plain" className="visually-hidden" onChange={(e) => void importFile(e)} />
            </label>
          </div>
        </details>
      )}

      {message && <p className={message.error ? 'ssw-passport__message ssw-passport__message--error' : 'ssw-passport__message'} role={message.error ? 'alert' : 'status'}>{message.text}</p>}

      <AppSheet open={quizOpen} onClose={() => setQuizOpen(false)} title={t('sswQuizOpen', '外免切替 理解度チェック')} className="sheet--tall">
        <GaimenQuiz />
      </AppSheet>
    </div>
  );
}
