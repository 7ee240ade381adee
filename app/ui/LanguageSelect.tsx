import { useEffect, useRef, useState } from 'react';
import { Check, Languages } from 'lucide-react';
import { LANGUAGES, type LanguageCode } from '../i18n/languages';
import { changeLanguage, useT } from '../i18n/engine';
import { tableText } from '../i18n/tableText';
import { LogoTile } from './LogoTile';

export const LANGUAGE_CONFIRM_DELAY_MS = 350;

/** First-run language choice (also reopened from the profile). A press applies at once; 350 ms later the shell moves on. */
export default function LanguageSelect({ onComplete }: { onComplete: () => void }) {
  const { t, lang } = useT();
  const [selected, setSelected] = useState<LanguageCode>(lang);
  const timer = useRef<ReturnType<typeof setTimeout>>(undefined);
  useEffect(() => () => clearTimeout(timer.current), []);

  const choose = (code: LanguageCode) => {
    setSelected(code);
    changeLanguage(code);
    clearTimeout(timer.current);
    timer.current = setTimeout(onComplete, LANGUAGE_CONFIRM_DELAY_MS);
  };

  return (
    <div className="lang-screen" data-screen="language">
      <header className="lang-screen__head">
        <LogoTile size={64} />
        <h1 className="lang-screen__brand">Zelvo</h1>
        <p className="lang-screen__tagline">{tableText(selected, 'langSelectTagline')}</p>
      </header>
      <h2 className="lang-screen__title">
        <Languages size={20} aria-hidden="true" /> {t('langSelectTitle', '言語を選んでください')}
      </h2>
      <p className="lang-screen__hint">{t('langSelectHint', 'あとからマイページでいつでも変更できます')}</p>
      <ul className="lang-grid" role="radiogroup" aria-label={t('langSelectTitle', '言語を選んでください')}>
        {LANGUAGES.map((l, i) => {
          const active = l.code === selected;
          return (
            // The list only lays the radios out; for assistive technology the group holds radios, not list items.
            <li key={l.code} role="none" style={{ animationDelay: `${i * 40}ms` }} className="lang-grid__item">
              <button
                type="button"
                role="radio"
                aria-checked={active}
                lang={l.code}
                data-lang={l.code}
                className={`lang-card${active ? ' lang-card--active' : ''}`}
                onClick={() => choose(l.code)}
              >
                <span className="lang-card__name">{l.name}</span>
                <span className="lang-card__sub">{l.subtitle}</span>
                {active && <Check className="lang-card__check" size={20} aria-hidden="true" />}
              </button>
            </li>
          );
        })}
      </ul>
    </div>
  );
}
