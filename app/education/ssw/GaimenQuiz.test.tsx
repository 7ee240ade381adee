import { afterEach, beforeAll, describe, expect, it } from 'vitest';
import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { initI18n } from '../../i18n';
import { REFERENCE_LANGUAGES } from '../../shared/reference';
import { callEngine } from '../../platform/engine';
import { loadTestEngine } from '../../platform/testing/engine';
import { GaimenQuiz } from './GaimenQuiz';
import { GAIMEN_QUIZ } from './quizContent';

beforeAll(async () => {
  initI18n('en');
  await loadTestEngine();
});
afterEach(cleanup);

describe('the knowledge-check content', () => {
  it('holds GK-Q1 to GK-Q10, each with an article and every text in the seven languages', () => {
    expect(GAIMEN_QUIZ.map((q) => q.id)).toEqual(Array.from({ length: 10 }, (_, i) => `GK-Q${i + 1}`));
    for (const q of GAIMEN_QUIZ) {
      expect(q.article).toMatch(/^道路交通法 第\d+条/);
      for (const lang of REFERENCE_LANGUAGES) {
        expect(q.statement[lang]?.trim(), `${q.id} statement ${lang}`).toBeTruthy();
        expect(q.explanation[lang]?.trim(), `${q.id} explanation ${lang}`).toBeTruthy();
      }
    }
  });

  it('explains the same answers the engine scores', () => {
    const answers = Object.fromEntries(GAIMEN_QUIZ.map((q) => [q.id, q.answer]));
    expect(callEngine('scoreGaimenQuiz', answers)).toMatchObject({ correct: 10, passed: true });
    // Each explanation opens with its verdict, in Japanese as in English.
    for (const q of GAIMEN_QUIZ) {
      expect(q.explanation.ja!.startsWith(q.answer ? '正しい' : '誤り'), q.id).toBe(true);
      expect(q.explanation.en!.startsWith(q.answer ? 'True' : 'False'), q.id).toBe(true);
    }
  });
});

describe('the knowledge-check screen', () => {
  const choose = (id: string, value: boolean) =>
    fireEvent.click(document.querySelector(`input[name="${id}"][value="${String(value)}"]`)!);

  it('does not pass nine right answers with one left open, passes nine of ten answered, not eight', () => {
    render(<GaimenQuiz />);
    for (const q of GAIMEN_QUIZ.slice(0, 9)) choose(q.id, q.answer);
    fireEvent.click(screen.getByText('Check my answers'));
    const status = screen.getByRole('status');
    expect(status.getAttribute('data-passed')).toBe('false');
    expect(status.textContent).toContain('9 of 10 correct (90%) • 45 / 50 points');
    expect(status.textContent).toContain('Not answered: 1');
    expect(document.querySelector('[data-question="GK-Q10"]')!.getAttribute('data-result')).toBe('unanswered');

    // Nine of ten right with all answered is the 90 % (45 points) the check asks for; eight is not.
    choose('GK-Q10', !GAIMEN_QUIZ[9].answer);
    fireEvent.click(screen.getByText('Check my answers'));
    expect(screen.getByRole('status').getAttribute('data-passed')).toBe('true');
    expect(document.querySelector('[data-question="GK-Q10"]')!.getAttribute('data-result')).toBe('wrong');

    choose('GK-Q9', !GAIMEN_QUIZ[8].answer);
    fireEvent.click(screen.getByText('Check my answers'));
    expect(screen.getByRole('status').getAttribute('data-passed')).toBe('false');
    expect(screen.getByRole('status').textContent).toContain('8 of 10 correct (80%) • 40 / 50 points');
  });
});
