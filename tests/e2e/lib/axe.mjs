// axe-core in a page of a browser suite: the engine comes from node_modules (never a CDN) and is put
// into the page through the debugging protocol, so the page's own security policy does not stand in
// the way.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const axeSource = readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

export const BLOCKING_IMPACTS = ['serious', 'critical'];

/**
 * Runs axe on the page (or inside `include`, a CSS selector) and resolves with the violations of the
 * given impacts, each reduced to what a failing test should print.
 */
export async function axeViolations(page, { include, impacts = BLOCKING_IMPACTS } = {}) {
  if (!(await page.evaluate(() => typeof window.axe === 'object'))) await page.evaluate(axeSource);
  const results = await page.evaluate(async (context) => {
    // Animations are off in the suites (reduced motion), so colours are read as they finally show.
    return window.axe.run(context ? { include: [context] } : document, { resultTypes: ['violations'] });
  }, include ?? null);
  return results.violations
    .filter((v) => impacts.includes(v.impact))
    .map((v) => ({ id: v.id, impact: v.impact, help: v.help, nodes: v.nodes.slice(0, 5).map((n) => `${n.target.join(' ')} — ${n.failureSummary?.split('\n').slice(1, 3).join(' ')}`) }));
}

/** A readable list of violations for an assertion message. */
export function describeViolations(screen, violations) {
  return `${screen}: ${violations.length} serious or critical axe violation(s)\n` +
    violations.map((v) => `  [${v.impact}] ${v.id}: ${v.help}\n${v.nodes.map((n) => `      ${n}`).join('\n')}`).join('\n');
}
