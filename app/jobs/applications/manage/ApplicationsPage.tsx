// The applications list of the profile area. Companies, driving schools and agencies move received
// applications through the pipeline and keep private notes; drivers answer interview proposals, keep a memo
// and withdraw. Status changes go through the applications context (optimistic, rolled back on refusal);
// hire records and notes are written only after the server agreed.
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { PUBLIC_WEB_ORIGIN } from '../../../api';
import { useT } from '../../../i18n';
import { AppSheet } from '../../../ui/AppSheet';
import { fetchOwnListings } from '../../publish/api';
import { addKeys, readKeys, removeKeys } from '../../publish/hiddenSet';
import { useApplications } from '../ApplicationsProvider';
import type { Application } from '../types';
import { CompanyApplicationCard } from './CompanyApplicationCard';
import { DriverApplicationCard } from './DriverApplicationCard';
import { employeeFromApplication, withoutEmployeesOf } from './employeeRecord';
import { META_EVENT, readMeta, replaceEntry, updateEntry, type InterviewMeta, type InterviewMetaEntry, type MetaSide } from './interviewMeta';
import { fetchNotes, saveNotes } from './notesApi';
import { reconcileNotes, UNSYNCED_NOTES_SECTION, type NotesSyncState } from './notesSync';
import type { NotesSyncBarProps } from './NotesSyncBar';
import { buildLists, entryKey, inTab, PIPELINE_TABS, tabCounts, type PipelineTab } from './pipeline';
import { ActionGuard, askForLater, confirmSlot, scheduleToSend, type RoomData, type ScheduleDraft, type ScheduleOutcome } from './scheduling';
import '../../publish/publish.css';

export interface ApplicationsPageProps {
  role: 'company' | 'agency' | 'driver';
  userId: string | null;
  profile: Record<string, unknown>;
  companyType?: string;
  /** Saves profile fields (the staff list) on the server. */
  updateProfile: (changes: Record<string, unknown>) => Promise<unknown>;
}

const HIDDEN = 'hidden_apps';
const PURGED = 'hidden_purged_apps';

/** Cards drawn at first and per "more": a company with thousands of applications opens at once. */
export const PAGE_SIZE = 20;

const TAB_TEXT: Record<PipelineTab, { key: string; def: string }> = {
  all: { key: 'pipelineAll', def: 'すべて' },
  submitted: { key: 'pipelineNew', def: '新着' },
  processing: { key: 'pipelineProcessing', def: '選考中' },
  accepted: { key: 'pipelineAccepted', def: '採用' },
  rejected: { key: 'pipelineRejected', def: '不採用' },
};

function randomId(length: number): string {
  const bytes = new Uint8Array(length);
  crypto.getRandomValues(bytes);
  return Array.from(bytes, (b) => (b % 36).toString(36)).join('');
}

const serverIdOf = (app: Application) => app.serverId || app.id;

function newRoom(): RoomData {
  const roomId = `iv-${randomId(10)}`;
  return { roomId, inviteToken: randomId(24), meetUrl: `${PUBLIC_WEB_ORIGIN}/meet/${roomId}` };
}

export default function ApplicationsPage({ role, userId, profile, companyType, updateProfile }: ApplicationsPageProps) {
  const { t } = useT();
  const apps = useApplications();
  const side: MetaSide = role === 'driver' ? 'driver' : 'company';
  const owner = userId ?? 'anon';
  const school = companyType === 'driving_school';
  const [meta, setMeta] = useState<InterviewMeta>(() => readMeta(side, userId));
  const [hidden, setHidden] = useState(() => readKeys(HIDDEN, owner));
  const [purged, setPurged] = useState(() => readKeys(PURGED, owner));
  const [ownListingIds, setOwnListingIds] = useState<Set<string>>(new Set());
  const [tab, setTab] = useState<PipelineTab>('all');
  const [limit, setLimit] = useState(PAGE_SIZE);
  const [selected, setSelected] = useState<Set<string>>(new Set());
  const [trashOpen, setTrashOpen] = useState(false);
  const [notice, setNotice] = useState<{ title: string; text: string } | null>(null);
  const [, setTick] = useState(0);
  const guard = useRef(new ActionGuard()).current;
  const employeesRef = useRef<Record<string, unknown>[]>(Array.isArray(profile.companyEmployees) ? (profile.companyEmployees as Record<string, unknown>[]) : []);
  employeesRef.current = Array.isArray(profile.companyEmployees) ? (profile.companyEmployees as Record<string, unknown>[]) : employeesRef.current;

  // Notes change in other cards and other windows: re-read on the event and on storage changes.
  useEffect(() => {
    const reread = () => setMeta(readMeta(side, userId));
    window.addEventListener(META_EVENT, reread);
    window.addEventListener('storage', reread);
    return () => {
      window.removeEventListener(META_EVENT, reread);
      window.removeEventListener('storage', reread);
    };
  }, [side, userId]);

  useEffect(() => {
    if (role === 'driver' || !userId) return;
    let live = true;
    void Promise.all([fetchOwnListings('job', userId), school ? fetchOwnListings('school', userId) : Promise.resolve([])])
      .then(([jobs, schools]) => {
        if (live) setOwnListingIds(new Set([...jobs, ...schools].map((l) => String(l.id ?? ''))));
      })
      .catch(() => undefined);
    return () => {
      live = false;
    };
  }, [role, userId, school]);

  const accountIds = useMemo(
    () => [userId, profile.userId, profile.companyId, profile.accountId].filter((v): v is string => typeof v === 'string' && v !== ''),
    [userId, profile.userId, profile.companyId, profile.accountId],
  );
  const lists = useMemo(() => buildLists({
    role, accountIds, ownListingIds, jobApplications: apps.jobApplications, schoolApplications: apps.schoolApplications, hidden, purged,
  }), [role, accountIds, ownListingIds, apps.jobApplications, apps.schoolApplications, hidden, purged]);
  const counts = useMemo(() => tabCounts(lists.visible), [lists.visible]);
  const shown = useMemo(() => lists.visible.filter((a) => inTab(a, tab)), [lists.visible, tab]);

  const [notesSync, setNotesSync] = useState<Record<string, NotesSyncState>>({});
  const syncState = useCallback((app: Application, state: NotesSyncState) => setNotesSync((m) => ({ ...m, [app.id]: state })), []);

  // One send per application at a time: a change made while one is on its way waits and goes next (only the
  // newest), so the server can never end with an older copy that overtook a newer one.
  const sending = useRef(new Map<string, { next: InterviewMetaEntry | null }>());

  /** Sends this side's notes of one application; until the server stores them the device marks them unsent. */
  const pushNotes = useCallback(async (app: Application, entry: InterviewMetaEntry) => {
    addKeys(UNSYNCED_NOTES_SECTION, owner, [app.id]);
    const running = sending.current.get(app.id);
    if (running) {
      running.next = entry;
      return;
    }
    const slot: { next: InterviewMetaEntry | null } = { next: entry };
    sending.current.set(app.id, slot);
    syncState(app, { kind: 'saving' });
    let answer: Awaited<ReturnType<typeof saveNotes>> = { ok: true, notes: null };
    while (slot.next) {
      const current = slot.next;
      slot.next = null;
      answer = await saveNotes(serverIdOf(app), current);
    }
    sending.current.delete(app.id);
    if (answer.ok) {
      removeKeys(UNSYNCED_NOTES_SECTION, owner, [app.id]);
      syncState(app, { kind: 'synced' });
    } else {
      syncState(app, { kind: 'saveFailed', message: answer.message });
    }
  }, [owner, syncState]);

  /** Writes one application's notes on the device (stripped to this side) and then on the server. */
  const writeNotes = useCallback((app: Application, patch: Parameters<typeof updateEntry>[3]) => {
    const next = updateEntry(side, userId, app.id, patch);
    setMeta(next);
    void pushNotes(app, next[app.id] ?? {});
  }, [side, userId, pushNotes]);

  /** A card opened: the server's copy is read back, and the two copies are reconciled. */
  const openNotes = useCallback(async (app: Application) => {
    syncState(app, { kind: 'loading' });
    const answer = await fetchNotes(serverIdOf(app));
    if (!answer.ok) {
      syncState(app, { kind: 'loadFailed', message: answer.message });
      return;
    }
    const device = readMeta(side, userId)[app.id];
    const decision = reconcileNotes(device, answer.notes, readKeys(UNSYNCED_NOTES_SECTION, owner).has(app.id));
    if (decision.action === 'useServer') {
      setMeta(replaceEntry(side, userId, app.id, decision.entry));
      removeKeys(UNSYNCED_NOTES_SECTION, owner, [app.id]);
      syncState(app, { kind: 'synced' });
    } else if (decision.action === 'push') {
      await pushNotes(app, decision.entry);
    } else if (decision.action === 'conflict') {
      syncState(app, { kind: 'conflict', server: decision.server });
    } else {
      removeKeys(UNSYNCED_NOTES_SECTION, owner, [app.id]);
      syncState(app, { kind: 'synced' });
    }
  }, [side, userId, owner, pushNotes, syncState]);

  const notesBar = (app: Application): NotesSyncBarProps => ({
    state: notesSync[app.id],
    onRetryLoad: () => void openNotes(app),
    onRetrySave: () => void pushNotes(app, readMeta(side, userId)[app.id] ?? {}),
    onKeepDevice: () => void pushNotes(app, readMeta(side, userId)[app.id] ?? {}),
    onUseServer: () => {
      const state = notesSync[app.id];
      if (state?.kind !== 'conflict') return;
      setMeta(replaceEntry(side, userId, app.id, state.server));
      removeKeys(UNSYNCED_NOTES_SECTION, owner, [app.id]);
      syncState(app, { kind: 'synced' });
    },
  });

  const run = useCallback(async (kind: string, app: Application, action: () => Promise<void>) => {
    const key = `${kind}:${app.id}`;
    const done = guard.run(key, action);
    setTick((n) => n + 1);
    await done;
    setTick((n) => n + 1);
  }, [guard]);
  const busy = (app: Application) => (kind: string) => guard.isRunning(`${kind}:${app.id}`);
  const kindOpts = (app: Application) => ({ isSchool: !!app.isSchool });

  const reviewed = (app: Application) => run('reviewed', app, async () => {
    await apps.changeApplicationStatus(app.id, 'reviewed', kindOpts(app));
  });

  /** Sends the proposal; a schedule the engine refuses never leaves the device and its reason is returned. */
  const schedule = async (app: Application, draft: ScheduleDraft): Promise<ScheduleOutcome> => {
    let outcome: ScheduleOutcome = { ok: false };
    await run('schedule', app, async () => {
      const checked = scheduleToSend(draft, (app.interviewSchedule ?? null) as Record<string, unknown> | null, new Date(), newRoom);
      if (checked.problem !== null) {
        outcome = { ok: false, problem: checked.problem };
        return;
      }
      const sent = checked.schedule;
      const answer = await apps.changeApplicationStatus(app.id, 'interview', { ...kindOpts(app), interviewSchedule: sent });
      if (answer === false) return;
      const returned = typeof answer === 'object' && answer.interviewSchedule ? answer.interviewSchedule : {};
      writeNotes(app, { schedule: { ...sent, ...returned } });
      outcome = { ok: true };
    });
    return outcome;
  };

  const accept = (app: Application) => run('decision', app, async () => {
    const answer = await apps.changeApplicationStatus(app.id, 'accepted', kindOpts(app));
    if (answer === false) return;
    const record = employeeFromApplication(app, {
      school: !!app.isSchool, companyName: String(profile.companyName ?? ''), driverRoleLabel: t('driverRoleLabel', '運転手'),
      firstCallNote: meta[app.id]?.callLogs?.[0]?.note,
    });
    const next = [...withoutEmployeesOf(employeesRef.current, app), record];
    employeesRef.current = next;
    await updateProfile({ companyEmployees: next }).catch(() => undefined);
    const name = String(record.name);
    setNotice(app.isSchool
      ? { title: `🎓 ${t('enrollAcceptedTitle', '入校承認が完了しました')}`, text: t('enrollAcceptedText', '{{name}} 氏を「教習生・指導員管理」に教習生として自動登録しました。', { name }) }
      : { title: `🎉 ${t('hireAcceptedTitle', '採用が決定しました')}`, text: t('hireAcceptedText', '{{name}} 氏をHR社員一覧（従業員管理）に自動登録しました。', { name }) });
  });

  const reject = (app: Application) => run('decision', app, async () => {
    const wasHired = app.status === 'accepted' || app.status === 'hired';
    const answer = await apps.changeApplicationStatus(app.id, 'rejected', kindOpts(app));
    if (answer === false || !wasHired) return;
    const next = withoutEmployeesOf(employeesRef.current, app);
    employeesRef.current = next;
    await updateProfile({ companyEmployees: next }).catch(() => undefined);
  });

  const answerSlot = (app: Application, change: (s: NonNullable<Application['interviewSchedule']>) => NonNullable<Application['interviewSchedule']>, presetKey: string) =>
    run('slot', app, async () => {
      const next = change(app.interviewSchedule ?? {});
      const answer = await apps.changeApplicationStatus(app.id, app.status || 'interview', { ...kindOpts(app), interviewSchedule: next });
      if (answer === false) return;
      writeNotes(app, { schedule: next, lastQuickReply: { presetKey, text: String(next.candidateQuickReply ?? ''), at: new Date().toISOString() } });
    });

  const trash = (keys: string[]) => {
    setHidden(addKeys(HIDDEN, owner, keys));
    setSelected(new Set());
  };
  const restore = (keys: string[]) => setHidden(removeKeys(HIDDEN, owner, keys));
  const purge = (keys: string[]) => {
    setPurged(addKeys(PURGED, owner, keys));
    setHidden(removeKeys(HIDDEN, owner, keys));
  };

  const metaOf = (app: Application) => meta[app.id] ?? {};

  return (
    <div className="my-ads" data-applications-page data-role={role}>
      <div className="app-tabs" role="group" aria-label={t('pipelineTabs', '選考状況')}>
        {PIPELINE_TABS.map((id) => (
          <button key={id} type="button" className="btn btn--ghost btn--small" aria-pressed={tab === id} data-tab={id} onClick={() => { setTab(id); setLimit(PAGE_SIZE); }}>
            {t(TAB_TEXT[id].key, TAB_TEXT[id].def)} <span data-count={id}>{counts[id]}</span>
          </button>
        ))}
        <button type="button" className="btn btn--ghost btn--small" data-action="open-apps-trash" onClick={() => setTrashOpen(true)}>{t('adTrash', 'ゴミ箱')} ({lists.trashed.length})</button>
      </div>
      {selected.size > 0 && (
        <button type="button" className="btn btn--danger btn--small" data-action="trash-selected" onClick={() => trash([...selected])}>{t('trashSelected', '選択した応募をゴミ箱へ')} ({selected.size})</button>
      )}
      {shown.length === 0 && <p className="my-ads__empty">{t('noApplications', '応募はまだありません。')}</p>}
      {shown.slice(0, limit).map((app) => role === 'driver' ? (
        <DriverApplicationCard
          key={entryKey(app)} app={app} meta={metaOf(app)} busy={guard.isRunning(`slot:${app.id}`)}
          onConfirmSlot={(slot) => void answerSlot(app, (s) => confirmSlot(s, slot), 'slot_confirmed')}
          onAskLater={() => void answerSlot(app, askForLater, 'after_18')}
          onMemo={(memo) => writeNotes(app, { driverPersonalMemo: memo })}
          notes={notesBar(app)} onOpenNotes={() => void openNotes(app)}
          onWithdraw={() => void apps.withdrawApplication(app)}
        />
      ) : (
        <CompanyApplicationCard
          key={entryKey(app)} app={app} meta={metaOf(app)} school={!!app.isSchool || school} busy={busy(app)}
          selected={selected.has(entryKey(app))}
          onSelect={(on) => setSelected((s) => { const n = new Set(s); if (on) n.add(entryKey(app)); else n.delete(entryKey(app)); return n; })}
          onReviewed={() => void reviewed(app)}
          onSchedule={(d) => schedule(app, d)}
          onAccept={() => void accept(app)}
          onReject={() => void reject(app)}
          onMeta={(patch) => writeNotes(app, patch)}
          notes={notesBar(app)} onOpenNotes={() => void openNotes(app)} onReload={apps.syncApplications}
          onTrash={() => trash([entryKey(app)])}
        />
      ))}
      {shown.length > limit && (
        <button type="button" className="btn btn--secondary" data-action="more-applications" onClick={() => setLimit((n) => n + PAGE_SIZE)}>
          {t('loadMore', 'もっと見る')} ({shown.length - limit})
        </button>
      )}
      <AppSheet open={trashOpen} onClose={() => setTrashOpen(false)} title={t('adTrash', 'ゴミ箱')}>
        <div data-sheet="apps-trash">
          {lists.trashed.length === 0 && <p>{t('adTrashEmpty', 'ゴミ箱は空です。')}</p>}
          {lists.trashed.map((app) => {
            const info = (app.applicantInfo ?? {}) as Record<string, unknown>;
            const title = role === 'driver' ? String(app.title ?? '') : `${String(info.fullName || t('applicantFallback', '応募者'))} — ${app.title ?? ''}`;
            return (
              <div key={entryKey(app)} className="ad-card" data-trashed-app={app.id}>
                <strong>{title}</strong>
                <span className="ad-card__meta">{[app.company, app.appliedAt ? new Date(app.appliedAt).toLocaleDateString() : ''].filter(Boolean).join(' · ')}</span>
                <div className="ad-card__buttons">
                  <button type="button" className="btn btn--secondary btn--small" data-action="restore-app" onClick={() => restore([entryKey(app)])}>{t('adRestore', '元に戻す')}</button>
                  <button type="button" className="btn btn--danger btn--small" data-action="purge-app" onClick={() => purge([entryKey(app)])}>{t('adDeleteForever', '完全に削除')}</button>
                </div>
              </div>
            );
          })}
          {lists.trashed.length > 1 && (
            <div className="ad-card__buttons">
              <button type="button" className="btn btn--secondary btn--small" onClick={() => restore(lists.trashed.map(entryKey))}>{t('adRestoreAll', 'すべて元に戻す')}</button>
              <button type="button" className="btn btn--danger btn--small" onClick={() => purge(lists.trashed.map(entryKey))}>{t('adDeleteAll', 'すべて完全に削除')}</button>
            </div>
          )}
        </div>
      </AppSheet>
      <AppSheet open={!!notice} onClose={() => setNotice(null)} title={notice?.title ?? ''}>
        <p data-sheet="hire-notice">{notice?.text}</p>
      </AppSheet>
    </div>
  );
}
