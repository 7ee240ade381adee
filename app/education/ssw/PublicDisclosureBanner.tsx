// What a recruitment-information provider must tell every user (Employment Security Act Art. 43-6): how
// listings are ordered, that job seekers pay nothing, how personal information is handled, and who runs
// the service, with the support page. The block follows the interface language, Japanese by default.
import { publicPageUrl } from '../../api/config';
import { useT } from '../../i18n';
import { PUBLIC_DISCLOSURES } from './legalTexts';
import './ssw.css';

export function disclosureFor(language: string) {
  const prefix = String(language ?? '').slice(0, 2).toLowerCase();
  return PUBLIC_DISCLOSURES[prefix] ?? PUBLIC_DISCLOSURES.ja;
}

export function PublicDisclosureBanner() {
  const { lang } = useT();
  const text = disclosureFor(lang);
  const href = publicPageUrl('/support.html', lang || 'ja');
  return (
    <aside className="ssw-disclosure" data-testid="mhlw-public-disclosure-banner" lang={lang}>
      <h2 className="ssw-disclosure__title">{text.title}</h2>
      <ul>
        {text.items.map((item) => <li key={item}>{item}</li>)}
      </ul>
      <p>
        {text.operator} ·{' '}
        {/* Inside the desktop host the address is absolute and the host opens it in the system browser. */}
        <a href={href} target="_blank" rel="noopener noreferrer">{text.link}</a>
      </p>
    </aside>
  );
}
