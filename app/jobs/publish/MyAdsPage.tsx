// The account's own listings: cards with moderation and expiry, the editors, drafts, the trash drawer and
// the tips sheet. Writes are optimistic where the product says so (trash, restore) and reverted per item.
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { useT } from '../../i18n';
import { AppSheet } from '../../ui/AppSheet';
import { AdCard } from './AdCard';
import { AdEditor } from './AdEditor';
import { AutoServiceEditor } from './AutoServiceEditor';
import { deleteListing, fetchOwnListings, renewListing, restoreListing, trashListing } from './api';
import { loadDraft, draftOwner as ownerOf, type DraftKind } from './drafts';
import { blankForm, duplicateForm, formFromListing, type AdForm, type AdKind } from './form';
import { adKey, addKeys, HIDDEN_SECTION, readKeys, recordPurged, removeKeys, syncTrashedSchools } from './hiddenSet';
import { announceAdsUpdated, toOwnListing, upsertOwn, type OwnListing } from './ownListings';
import type { AgencyContext } from './payload';
import { QuickPostForm } from './QuickPostForm';
import { isDeviceOnlyId, moveToTrash, restoreFromTrash, RESTORE_FAILED_TEXT, TRASH_FAILED_TEXT, type ListingRef, type TrashDeps } from './trash';
import { StartBar, startSteps } from './StartBar';
import { TipsSheet } from './TipsSheet';
import './publish.css';

export interface MyAdsPageProps {
  userId: string | null;
  role: 'company' | 'agency';
  companyType?: string;
  profile: Record<string, unknown>;
  /** The feed reloads so the new or changed listing shows there too. */
  onListingsChanged?: () => void;
}

type View = { name: 'list' } | { name: 'chooser' } | { name: 'editor'; form: AdForm } | { name: 'quick' } | { name: 'service' };

const str = (v: unknown) => (typeof v === 'string' ? v : '');

function agencyContext(role: string, userId: string | null, profile: Record<string, unknown>): AgencyContext | null {
  if (role !== 'agency') return null;
  const ap = (profile.agencyProfile ?? {}) as Record<string, unknown>;
  const name = str(ap.name) || str(profile.companyName) || str(profile.fullName);
  return {
    agencyUserId: userId ?? '', agencyName: name, mhlwPermitNumber: str(ap.mhlwPermitNumber) || str(ap.permitNumber), isaRsoNumber: str(ap.isaRsoNumber),
    supportedLanguages: Array.isArray(ap.supportedLanguages) ? (ap.supportedLanguages as string[]) : [],
  };
}

export default function MyAdsPage({ userId, role, companyType, profile, onListingsChanged }: MyAdsPageProps) {
  const { t } = useT();
  const owner = ownerOf(profile, userId);
  const [listings, setListings] = useState<OwnListing[]>([]);
  const [loaded, setLoaded] = useState(false);
  const [hidden, setHidden] = useState<Set<string>>(() => readKeys(HIDDEN_SECTION, owner));
  const [view, setView] = useState<View>({ name: 'list' });
  const [message, setMessage] = useState('');
  const [renewingId, setRenewingId] = useState<string | null>(null);
  const [tipsOpen, setTipsOpen] = useState(false);
  const [trashOpen, setTrashOpen] = useState(false);
  const [confirmDelete, setConfirmDelete] = useState<ListingRef[] | null>(null);
  const renewRef = useRef(false);
  const companyName = str(profile.companyName) || str(profile.fullName);
  const agency = agencyContext(role, userId, profile);
  const ap = (profile.agencyProfile ?? {}) as Record<string, unknown>;
  const publishBlocked = role === 'agency' && ap.verifiedByAdmin !== true && profile.verifiedByAdmin !== true;
  const isSchoolCompany = companyType === 'driving_school';
  // Auto-service companies publish workshops as well as jobs.
  const isAutoService = companyType === 'auto_service' && role === 'company';

  const load = useCallback(async () => {
    if (!userId) return;
    try {
      const [jobs, schools] = await Promise.all([fetchOwnListings('job', userId), isSchoolCompany ? fetchOwnListings('school', userId) : Promise.resolve([])]);
      // A listing deleted for good may still come back as a tombstone; it has no place on the page.
      const own = [...jobs.map((r) => toOwnListing('job', r)), ...schools.map((r) => toOwnListing('school', r))]
        .filter((l): l is OwnListing => !!l && l.status !== 'deleted' && l.deleted !== true);
      setListings(own);
      // A listing the server keeps in the trash belongs in the drawer on this device too.
      const trashed = own.filter((l) => l.status === 'trashed').map((l) => adKey(l.kind, l.id));
      if (trashed.length) setHidden(addKeys(HIDDEN_SECTION, owner, trashed));
    } catch (error) {
      setMessage((error as Error)?.message ?? '');
    } finally {
      setLoaded(true);
    }
  }, [userId, isSchoolCompany, owner]);

  useEffect(() => {
    void load();
  }, [load]);

  useEffect(() => syncTrashedSchools(hidden), [hidden]);

  const changed = () => {
    announceAdsUpdated();
    onListingsChanged?.();
  };

  const setStatus = (item: ListingRef, status: string) =>
    setListings((list) => list.map((l) => (l.id === item.id && l.kind === item.kind ? { ...l, status } : l)));

  const deps = (server: (item: ListingRef) => Promise<void>): TrashDeps => ({
    hide: (keys) => setHidden(addKeys(HIDDEN_SECTION, owner, keys)),
    unhide: (keys) => setHidden(removeKeys(HIDDEN_SECTION, owner, keys)),
    setStatus,
    server,
    isDeviceOnly: (item) => isDeviceOnlyId(item.id),
    notifyChanged: changed,
  });

  const trash = async (items: ListingRef[]) => {
    setMessage('');
    const failed = await moveToTrash(items, deps((item) => trashListing(item.kind, item.id)));
    if (failed.length) setMessage(t(TRASH_FAILED_TEXT.key, TRASH_FAILED_TEXT.def));
  };

  const restore = async (items: ListingRef[]) => {
    setMessage('');
    const failed = await restoreFromTrash(items, deps((item) => restoreListing(item.kind, item.id)));
    if (failed.length) setMessage(t(RESTORE_FAILED_TEXT.key, RESTORE_FAILED_TEXT.def));
  };

  const purge = async (items: ListingRef[]) => {
    setConfirmDelete(null);
    recordPurged(owner, items);
    const gone: ListingRef[] = [];
    for (const item of items) {
      if (isDeviceOnlyId(item.id)) {
        gone.push(item);
        continue;
      }
      try {
        await deleteListing(item.kind, item.id);
        gone.push(item);
      } catch (error) {
        const e = error as { status?: number; code?: string };
        if (e.status === 404 || e.code === 'NOT_FOUND') gone.push(item);
        else setMessage(t('deleteFailed', '削除に失敗しました。通信環境を確認してください。'));
      }
    }
    const goneKeys = new Set(gone.map((i) => adKey(i.kind, i.id)));
    setListings((list) => list.filter((l) => !goneKeys.has(adKey(l.kind, l.id))));
    setHidden(removeKeys(HIDDEN_SECTION, owner, [...goneKeys]));
    changed();
  };

  const renew = async (listing: OwnListing) => {
    if (renewRef.current) return;
    renewRef.current = true;
    setRenewingId(listing.id);
    setMessage('');
    try {
      const answer = await renewListing(listing.id);
      setListings((list) => list.map((l) => (l.id === listing.id && l.kind === listing.kind
        ? { ...l, expiresAt: answer.expiresAt ?? l.expiresAt, status: l.status === 'expired' ? 'active' : l.status }
        : l)));
    } catch (error) {
      const status = (error as { status?: number }).status;
      setMessage(status === 404 ? t('featureUnavailable', 'この機能はまだ利用できません') : t('renewFailed', '更新できませんでした'));
    } finally {
      renewRef.current = false;
      setRenewingId(null);
    }
  };

  const newForm = (kind: AdKind, international = false): AdForm => {
    const draftKind: DraftKind = kind === 'school' ? 'school' : international ? 'job_intl' : 'job';
    const draft = loadDraft(owner, draftKind);
    if (draft) return { ...blankForm(kind, profile), ...draft, kind };
    return { ...blankForm(kind, profile), isInternational: international };
  };

  const openNew = () => setView(isSchoolCompany || isAutoService ? { name: 'chooser' } : { name: 'editor', form: newForm('job') });

  const visible = useMemo(() => listings.filter((l) => !hidden.has(adKey(l.kind, l.id))), [listings, hidden]);
  const trashed = useMemo(() => listings.filter((l) => hidden.has(adKey(l.kind, l.id))), [listings, hidden]);
  const saved = (listing: OwnListing) => {
    setListings((list) => upsertOwn(list, listing));
    setView({ name: 'list' });
    onListingsChanged?.();
  };

  if (view.name === 'editor') {
    return (
      <AdEditor
        key={view.form.id ?? `new-${view.form.kind}`}
        initial={view.form} profile={profile} companyName={companyName} draftOwner={owner} agency={agency} publishBlocked={publishBlocked}
        onSaved={saved} onClose={() => setView({ name: 'list' })}
      />
    );
  }
  if (view.name === 'service') {
    return (
      <AutoServiceEditor
        profile={profile} companyName={companyName} draftOwner={owner}
        onSaved={() => { setView({ name: 'list' }); setMessage(t('asSaved', '整備工場・サービスを掲載しました。')); changed(); }}
        onClose={() => setView({ name: 'list' })}
      />
    );
  }
  if (view.name === 'quick') {
    return (
      <QuickPostForm
        profile={profile} companyName={companyName} agency={agency} publishBlocked={publishBlocked} onPublished={saved} onClose={() => setView({ name: 'list' })}
        onOpenFullEditor={(q) => setView({ name: 'editor', form: { ...newForm('job'), title: q.title, postalCode: q.postalCode, prefecture: q.prefecture, detailAddress: q.city, townAddress: q.town,
          workplaceScopeOfChange: q.workplaceScopeOfChange, dutiesScopeOfChange: q.dutiesScopeOfChange, renewalLimitText: q.renewalLimitText,
          fixedOvertimeDisclosure: q.fixedOvertimeDisclosure, passiveSmokingMeasure: q.passiveSmokingMeasure, workHours: q.workHours } })}
      />
    );
  }

  return (
    <div className="my-ads" data-my-ads data-loaded={loaded ? 'true' : 'false'}>
      <p className="my-ads__banner">{t('freePostingBanner', '掲載料金は完全無料（0円）｜自動課金・事後請求なし')}</p>
      {publishBlocked && <p className="ad-alert" data-agency-blocked>{t('agencyNotVerified', '🏛️ 厚生労働省許可証の運営確認中：確認完了後に紹介求人の公開が可能になります')}</p>}
      <div className="my-ads__actions">
        <button type="button" className="btn btn--primary" data-action="quick-post" onClick={() => setView({ name: 'quick' })}>{t('quickPostTitle', '30秒で求人を掲載')}</button>
        <button type="button" className="btn btn--secondary" data-action="new-ad" onClick={openNew}>{t('adNewButton', '詳しく作成する')}</button>
        <button type="button" className="btn btn--ghost" data-action="tips" onClick={() => setTipsOpen(true)}>{t('adTipsTitle', '求人掲載のコツ')}</button>
        <button type="button" className="btn btn--ghost" data-action="open-trash" onClick={() => setTrashOpen(true)}>{t('adTrash', 'ゴミ箱')} ({trashed.length})</button>
      </div>
      {message && <p className="my-ads__message" role="alert" data-my-ads-message>{message}</p>}
      {loaded && listings.length === 0 && !publishBlocked && (
        <StartBar steps={startSteps(role, companyType, profile, { openFirst: () => (isSchoolCompany || isAutoService ? openNew() : setView({ name: 'quick' })) })} />
      )}
      {loaded && visible.length === 0 && <p className="my-ads__empty">{t('adNoListings', 'まだ掲載中の広告はありません。')}</p>}
      {visible.map((listing) => (
        <AdCard
          key={`${listing.kind}:${listing.id}`} listing={listing} now={Date.now()} renewing={renewingId === listing.id}
          onEdit={() => setView({ name: 'editor', form: formFromListing(listing, profile) })}
          onDuplicate={() => setView({ name: 'editor', form: duplicateForm(formFromListing(listing, profile)) })}
          onRenew={() => void renew(listing)}
          onTrash={() => void trash([{ kind: listing.kind, id: listing.id }])}
        />
      ))}
      {view.name === 'chooser' && (
        <AppSheet open onClose={() => setView({ name: 'list' })} title={t('adChooseKind', '作成する広告の種類')}>
          <div className="my-ads__actions" data-sheet="ad-kind">
            <button type="button" className="btn btn--primary" data-kind="job" onClick={() => setView({ name: 'editor', form: newForm('job') })}>{isSchoolCompany ? t('adKindJob', '求人（指導員・スタッフ募集）') : t('adKindJobWorkshop', '求人（整備士・スタッフ募集）')}</button>
            {isSchoolCompany && <button type="button" className="btn btn--primary" data-kind="school" onClick={() => setView({ name: 'editor', form: newForm('school') })}>{t('adKindCourse', '教習コースの広告')}</button>}
            {isAutoService && <button type="button" className="btn btn--primary" data-kind="auto_service" onClick={() => setView({ name: 'service' })}>{t('adKindWorkshop', '整備工場・サービスの掲載')}</button>}
          </div>
        </AppSheet>
      )}
      <AppSheet open={trashOpen} onClose={() => setTrashOpen(false)} title={t('adTrash', 'ゴミ箱')}>
        <div data-sheet="ads-trash">
          {trashed.length === 0 && <p>{t('adTrashEmpty', 'ゴミ箱は空です。')}</p>}
          {trashed.map((l) => (
            <div key={`${l.kind}:${l.id}`} className="ad-card" data-trashed-id={l.id}>
              <strong>{String(l.kind === 'school' ? l.type || l.name : l.title)}</strong>
              <div className="ad-card__buttons">
                <button type="button" className="btn btn--secondary btn--small" data-action="restore" onClick={() => void restore([{ kind: l.kind, id: l.id }])}>{t('adRestore', '元に戻す')}</button>
                <button type="button" className="btn btn--danger btn--small" data-action="delete-forever" onClick={() => setConfirmDelete([{ kind: l.kind, id: l.id }])}>{t('adDeleteForever', '完全に削除')}</button>
              </div>
            </div>
          ))}
          {trashed.length > 1 && (
            <div className="my-ads__actions">
              <button type="button" className="btn btn--secondary btn--small" onClick={() => void restore(trashed.map((l) => ({ kind: l.kind, id: l.id })))}>{t('adRestoreAll', 'すべて元に戻す')}</button>
              <button type="button" className="btn btn--danger btn--small" onClick={() => setConfirmDelete(trashed.map((l) => ({ kind: l.kind, id: l.id })))}>{t('adDeleteAll', 'すべて完全に削除')}</button>
            </div>
          )}
        </div>
      </AppSheet>
      <AppSheet open={!!confirmDelete} onClose={() => setConfirmDelete(null)} title={t('adDeleteConfirmTitle', 'この広告を完全に削除しますか？')}
        footer={(
          <div className="my-ads__actions">
            <button type="button" className="btn btn--danger" data-action="confirm-delete" onClick={() => confirmDelete && void purge(confirmDelete)}>{t('adDeleteForever', '完全に削除')}</button>
            <button type="button" className="btn btn--ghost" onClick={() => setConfirmDelete(null)}>{t('cancel', 'キャンセル')}</button>
          </div>
        )}>
        <p>{t('adDeleteConfirmText', '削除した広告は元に戻せません。')}</p>
      </AppSheet>
      <TipsSheet open={tipsOpen} onClose={() => setTipsOpen(false)} />
    </div>
  );
}
