// The licence-conversion knowledge check: ten true-or-false statements, scored by the engine's rule
// (all ten answered and at least 90 % correct, 45 of 50 points, to pass).
import { useState } from 'react';
import { pickText, useT } from '../../i18n';
import { callEngine } from '../../platform/engine';
import type { GaimenQuizScore } from '../../platform/engineRecords';
import { GAIMEN_QUIZ } from './quizContent';
import './ssw.css';

export function GaimenQuiz() {
  const { t, lang } = useT();
  const [answers, setAnswers] = useState<Record<string, boolean>>({});
  const [score, setScore] = useState<GaimenQuizScore | null>(null);
  const answer = (id: string, value: boolean) => {
    setAnswers((a) => ({ ...a, [id]: value }));
    setScore(null);
  };
  const resultOf = (id: string) => score?.results.find((r) => r.id === id);

  return (
    <section className="ssw-quiz" data-testid="gaimen-quiz">
      <p className="sheet-hint">{t('sswQuizIntro', '日本の交通ルールについての正誤問題10問です。合格には9問以上の正解（50点中45点）が必要です。')}</p>
      <ol className="ssw-quiz__list">
        {GAIMEN_QUIZ.map((q) => {
          const result = resultOf(q.id);
          return (
            <li key={q.id} data-question={q.id} data-result={result ? (result.correct ? 'correct' : result.answered ? 'wrong' : 'unanswered') : undefined}>
              <p className="ssw-quiz__statement">{pickText(lang, q.statement)}</p>
              <p className="ssw-quiz__article" lang="ja">{q.article}</p>
              <div className="segmented" role="radiogroup" aria-label={pickText(lang, q.statement)}>
                {[true, false].map((value) => (
                  <label key={String(value)} className={answers[q.id] === value ? 'ssw-quiz__choice ssw-quiz__choice--on' : 'ssw-quiz__choice'}>
                    <input type="radio" name={q.id} value={String(value)} checked={answers[q.id] === value} onChange={() => answer(q.id, value)} />
                    {value ? t('sswQuizTrue', '正しい') : t('sswQuizFalse', '誤り')}
                  </label>
                ))}
              </div>
              {result?.answered && (
                <div className={result.correct ? 'ssw-quiz__feedback ssw-quiz__feedback--ok' : 'ssw-quiz__feedback'}>
                  <strong>{result.correct ? t('sswQuizCorrect', '正解') : t('sswQuizWrong', '不正解')}</strong>{' '}
                  {q.answer ? t('sswQuizAnswerTrue', '答え：正しい') : t('sswQuizAnswerFalse', '答え：誤り')}
                  <p>{pickText(lang, q.explanation)}</p>
                </div>
              )}
            </li>
          );
        })}
      </ol>
      {score && (
        <div className={score.passed ? 'ssw-quiz__score ssw-quiz__score--passed' : 'ssw-quiz__score'} role="status" data-passed={String(score.passed)}>
          <strong>{t('sswQuizResult', '10問中{{correct}}問正解（{{percent}}%）・{{score}} / 50点', { correct: score.correct, percent: score.accuracyPercent, score: score.equivalentScore })}</strong>
          {score.answered < score.total && <span> · {t('sswQuizUnanswered', '未回答：{{count}}問', { count: score.total - score.answered })}</span>}
          <p>{score.passed ? t('sswQuizPassed', '合格です。必要な45点（90%）に達しました。') : t('sswQuizFailed', 'まだ合格ではありません。10問すべてに答え、45点（90%）以上が必要です。')}</p>
        </div>
      )}
      <div className="ssw-quiz__actions">
        <button type="button" className="btn btn--primary" data-action="score-quiz" onClick={() => setScore(callEngine('scoreGaimenQuiz', answers))}>
          {t('sswQuizCheck', '答え合わせ')}
        </button>
        {score && (
          <button type="button" className="btn btn--ghost" onClick={() => { setAnswers({}); setScore(null); }}>
            {t('sswQuizRetry', 'もう一度')}
          </button>
        )}
      </div>
    </section>
  );
}
