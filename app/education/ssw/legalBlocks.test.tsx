import { afterEach, beforeAll, describe, expect, it } from 'vitest';
import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { changeLanguage, initI18n } from '../../i18n';
import { REFERENCE_LANGUAGES } from '../../shared/reference';
import { disclosureFor, PublicDisclosureBanner } from './PublicDisclosureBanner';
import { FairInterviewKit } from './FairInterviewKit';
import { CONSENT_TEXTS, INTERVIEW_QUESTIONS, PUBLIC_DISCLOSURES } from './legalTexts';

beforeAll(() => initI18n('en'));
afterEach(() => {
  cleanup();
  act(() => changeLanguage('en', false));
});

describe('the recruitment disclosures', () => {
  it('exist in the seven languages and follow the interface language, Japanese for anything else', () => {
    expect(Object.keys(PUBLIC_DISCLOSURES).sort()).toEqual([...REFERENCE_LANGUAGES].sort());
    for (const block of Object.values(PUBLIC_DISCLOSURES)) expect(block.items).toHaveLength(3);
    expect(disclosureFor('vi-VN')).toBe(PUBLIC_DISCLOSURES.vi);
    expect(disclosureFor('tl')).toBe(PUBLIC_DISCLOSURES.ja);
    expect(disclosureFor('')).toBe(PUBLIC_DISCLOSURES.ja);
  });

  it('link to the support page with where the reader came from and their language', () => {
    act(() => changeLanguage('ru', false));
    render(<PublicDisclosureBanner />);
    const banner = screen.getByTestId('mhlw-public-disclosure-banner');
    expect(banner.querySelector('h2')!.textContent).toBe(PUBLIC_DISCLOSURES.ru.title);
    // On the web the page is on the same origin; inside the host the address is absolute (publicPageUrl).
    expect(banner.querySelector('a')!.getAttribute('href')).toBe('/support.html?from=app&lang=ru');
  });
});

describe('the fair interview kit', () => {
  it('puts each question in the company\'s language beside the candidate\'s', () => {
    act(() => changeLanguage('ja', false));
    render(<FairInterviewKit candidateLanguage="uz" />);
    const rows = () => [...document.querySelectorAll('[data-question]')].map((tr) => [tr.getAttribute('data-question'), ...[...tr.querySelectorAll('td')].map((td) => td.getAttribute('lang'))]);
    expect(rows()).toEqual(INTERVIEW_QUESTIONS.map((q) => [q.id, 'ja', 'uz']));
    const first = document.querySelector('[data-question="q_shift_schedule"]')!;
    expect(first.querySelectorAll('td')[1].textContent).toBe(INTERVIEW_QUESTIONS[0].text.uz);
    fireEvent.change(document.querySelector('select[name="candidateLanguage"]')!, { target: { value: 'ne' } });
    expect(first.querySelectorAll('td')[1].textContent).toBe(INTERVIEW_QUESTIONS[0].text.ne);
    expect(screen.getByTestId('fair-interview-kit').textContent).toContain('職業安定法第5条の4');
  });

  it('and its questions and the consents are written in every language', () => {
    for (const q of INTERVIEW_QUESTIONS) for (const lang of REFERENCE_LANGUAGES) expect(q.text[lang], `${q.id} ${lang}`).toBeTruthy();
    for (const [id, text] of Object.entries(CONSENT_TEXTS)) for (const lang of REFERENCE_LANGUAGES) expect(text[lang], `${id} ${lang}`).toBeTruthy();
  });
});
