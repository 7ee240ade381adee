// Reads the address at start, on every history move and once a real role arrives, and follows
// notification taps: each is planned by deepLinks.ts and applied here.
import { useCallback, useEffect, useRef } from 'react';
import { local } from '../shared/storage';
import { captureReferralContext } from '../jobs/applications';
import { whenBackSettled } from './backLayer';
import { parseStudyPath, planDeepLink, planNotificationTap } from './deepLinks';
import type { Tab, UserRole } from './roles';
import type { ShellNavigation } from './useShellNavigation';
import { SSW_TOOLKIT_SWITCH_KEY } from '../education/ssw/toolkitSwitch';

interface DeepLinkInputs {
  role: UserRole | null;
  userId: string | null;
  mapEnabled: boolean;
  navigation: ShellNavigation;
  requireAuth: () => void;
  /** End the splash, mark the language chosen and, without a role, become a guest. */
  enterApp: (becomeGuest: boolean) => void;
  search: (target: 'academy' | 'service' | 'jobs', text: string) => void;
}

export function useDeepLinks(inputs: DeepLinkInputs): { leaveStudyPath: () => void } {
  // Listeners registered once read the current values through this (history moves and notification taps
  // arrive at any time).
  const latest = useRef(inputs);
  latest.current = inputs;
  const handledLinks = useRef(new Set<string>());
  const lastRead = useRef<string | null>(null);

  const readDeepLink = useCallback((force: boolean) => {
    const url = new URL(location.href);
    const readKey = url.pathname + url.search;
    if (!force && readKey === lastRead.current) return;
    lastRead.current = readKey;
    const { role, userId, mapEnabled, navigation, requireAuth, enterApp, search } = latest.current;
    const plan = planDeepLink(url, { role, mapEnabled, studioOpen: navigation.state.studio.open, handled: handledLinks.current });

    // ?ssw=1 remembers the skilled-worker toolkit on this device; ?ssw=0 forgets it.
    if (plan.ssw === 'enable') local.set(SSW_TOOLKIT_SWITCH_KEY, 'true');
    else if (plan.ssw === 'disable') local.remove(SSW_TOOLKIT_SWITCH_KEY);
    // The referral travels with the visitor into the apply flow (7 days, bound to the linked listing).
    if (plan.referral) captureReferralContext(plan.referral, userId);
    if (plan.onceKey) handledLinks.current.add(plan.onceKey);
    if (plan.enterApp) {
      enterApp(!role);
      // The guest role taken here counts at once, before the next render brings it.
      if (!role) latest.current = { ...latest.current, role: 'guest' };
    }
    if (plan.search && plan.search.target !== 'service') search(plan.search.target, plan.search.text);
    navigation.dispatch({ type: 'deepLink', plan });
    if (plan.signIn) requireAuth();
    if (plan.consumed.length) {
      for (const name of plan.consumed) url.searchParams.delete(name);
      history.replaceState(history.state, '', url.pathname + url.search + url.hash);
      lastRead.current = url.pathname + url.search;
    }
  }, []);

  useEffect(() => {
    readDeepLink(true);
    const onPop = () => readDeepLink(false);
    window.addEventListener('popstate', onPop);
    return () => window.removeEventListener('popstate', onPop);
  }, [readDeepLink]);

  // Links kept in the address for after sign-in apply once a real role arrives.
  useEffect(() => {
    if (inputs.role && inputs.role !== 'guest') readDeepLink(true);
  }, [inputs.role, readDeepLink]);

  // Notification taps carry their destination as a URL.
  useEffect(() => {
    const onPush = (event: Event) => {
      window.dispatchEvent(new CustomEvent('zelvo:close-notifications'));
      const detail = (event as CustomEvent<{ data?: { url?: unknown } }>).detail;
      const { role, navigation, requireAuth } = latest.current;
      const target = planNotificationTap(detail?.data?.url, location.origin, role);
      if (!target) return;
      if (target.keepForLater) {
        const url = new URL(location.href);
        if (target.rawTab) url.searchParams.set('tab', target.rawTab);
        if (target.rawSubPage !== null) url.searchParams.set('subPage', target.rawSubPage);
        history.replaceState(history.state, '', url.pathname + url.search + url.hash);
        lastRead.current = url.pathname + url.search;
        if (target.signIn) requireAuth();
        return;
      }
      if (target.tab === 'profile') navigation.setProfileActivePage(target.subPage ?? 'main');
      else if (target.tab) navigation.setActiveTab(target.tab as Tab);
    };
    window.addEventListener('zelvo:push-action', onPush);
    return () => window.removeEventListener('zelvo:push-action', onPush);
  }, []);

  // A study link is done once its studio closes: leave the study path so a reload lands home.
  const leaveStudyPath = useCallback(() => {
    whenBackSettled(() => {
      if (parseStudyPath(location.pathname)) {
        history.replaceState(history.state, '', '/' + location.search + location.hash);
        lastRead.current = '/' + location.search;
      }
    });
  }, []);

  return { leaveStudyPath };
}
