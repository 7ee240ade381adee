// A motivation or self-PR box: the driver's own text in any language, preset chips (the text in the UI
// language goes into the box, its Japanese twin into the résumé), and "Polish with AI", which stays
// unavailable while the app has no assistant to ask.
import { Sparkles, Undo2 } from 'lucide-react';
import { useState } from 'react';
import { useT } from '../../i18n';
import { pickLocalizedText, toReferenceLanguage, type ResumePreset } from '../../shared/reference';
import { polishDraft, type PolishKind, type PolishTransport } from './polishReply';
import type { ResumeForm } from './resumeForm';

type Update = (change: (form: ResumeForm) => ResumeForm) => void;

const FIELDS: Record<PolishKind, { text: 'motivation' | 'selfPR'; ja: 'motivationJa' | 'selfPRJa' }> = {
  motivation: { text: 'motivation', ja: 'motivationJa' },
  selfPR: { text: 'selfPR', ja: 'selfPRJa' },
};

const NOTICE_MS = 4000;

export function MotivationField({
  kind, label, presets, form, update, assistant,
}: {
  kind: PolishKind;
  label: string;
  presets: readonly ResumePreset[];
  form: ResumeForm;
  update: Update;
  /** How to reach the assistant; null while the app has none. */
  assistant: PolishTransport | null;
}) {
  const { t, lang } = useT();
  const field = FIELDS[kind];
  const [busy, setBusy] = useState(false);
  const [notice, setNotice] = useState('');
  const [undo, setUndo] = useState<{ text: string; ja: string } | null>(null);

  const choosePreset = (preset: ResumePreset) =>
    update((f) => ({ ...f, [field.text]: preset.nativeTexts[toReferenceLanguage(lang)], [field.ja]: preset.jaText }));

  const polish = async () => {
    if (busy) return;
    setBusy(true);
    const outcome = await polishDraft(form[field.text], kind, assistant);
    setBusy(false);
    if (outcome.kind === 'refused') {
      setNotice(t('rbAiUnavailable', '今は使えません。元の文章のままです。'));
      setTimeout(() => setNotice(''), NOTICE_MS);
      return;
    }
    setUndo({ text: form[field.text], ja: form[field.ja] });
    update((f) => ({ ...f, [field.text]: outcome.text, [field.ja]: outcome.text }));
  };

  return (
    <div className="rb-field rb-field--wide" data-field={field.text}>
      <span>{label}</span>
      <div className="rb-chips">
        {presets.map((p) => (
          <button key={p.id} type="button" className="rb-chip" data-preset={p.id} onClick={() => choosePreset(p)}>
            {pickLocalizedText(lang, p.labels)}
          </button>
        ))}
      </div>
      <textarea
        rows={5}
        aria-label={label}
        value={form[field.text]}
        onChange={(e) => {
          const value = e.target.value;
          // Editing the text makes the stored Japanese twin stale; the résumé then works from the text.
          update((f) => ({ ...f, [field.text]: value, [field.ja]: value === f[field.text] ? f[field.ja] : '' }));
        }}
      />
      <div className="rb-row">
        <button
          type="button"
          className="btn btn--ghost btn--small"
          data-action="ai-polish"
          disabled={!assistant || busy}
          title={!assistant ? t('rbAiUnavailable', '今は使えません。元の文章のままです。') : undefined}
          onClick={() => void polish()}
        >
          <Sparkles size={16} aria-hidden="true" /> {busy ? t('rbAiPolishing', '整えています…') : t('rbAiPolish', 'AIで整える')}
        </button>
        {!assistant && <span className="rb-hint">{t('rbAiUnavailable', '今は使えません。元の文章のままです。')}</span>}
        {undo && (
          <button type="button" className="btn btn--ghost btn--small" onClick={() => {
            update((f) => ({ ...f, [field.text]: undo.text, [field.ja]: undo.ja }));
            setUndo(null);
          }}>
            <Undo2 size={16} aria-hidden="true" /> {t('rbAiUndo', '元に戻す')}
          </button>
        )}
      </div>
      {notice && <p className="rb-hint" role="status">{notice}</p>}
    </div>
  );
}
