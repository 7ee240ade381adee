// One of the account's own listings: moderation notice, expiry row with renew, and the card's actions.
import { useT } from '../../i18n';
import { expiryOf, moderationNotice } from './expiry';
import type { OwnListing } from './ownListings';

export interface AdCardProps {
  listing: OwnListing;
  now: number;
  renewing: boolean;
  onEdit: () => void;
  onDuplicate: () => void;
  onRenew: () => void;
  onTrash: () => void;
}

const NOTICE_TEXT = {
  rejected: { key: 'moderationRejected', def: '審査で却下されました' },
  pending: { key: 'statusPendingReview', def: '再審査中' },
  hidden: { key: 'moderationHidden', def: '管理者により非表示' },
};

export function AdCard({ listing, now, renewing, onEdit, onDuplicate, onRenew, onTrash }: AdCardProps) {
  const { t } = useT();
  const notice = moderationNotice(listing);
  const expiry = expiryOf(listing, now);
  const title = String((listing.kind === 'school' ? listing.type || listing.name : listing.title) ?? '');
  const place = [listing.prefecture, listing.city].filter(Boolean).join(' ');
  return (
    <article className="ad-card" data-ad-id={listing.id} data-ad-kind={listing.kind} data-ad-status={listing.status}>
      <h3 className="ad-card__title">{title}</h3>
      <p className="ad-card__meta">{[place, String(listing.salary || listing.price || '')].filter(Boolean).join(' · ')}</p>
      {listing.verified === true && <span className="badge">{t('verifiedByZelvo', 'Zelvo確認済み')}</span>}
      {notice && (
        <div className={`ad-card__notice${notice.kind === 'pending' ? ' ad-card__notice--pending' : ''}`} data-moderation={notice.kind}>
          <strong>{t(NOTICE_TEXT[notice.kind].key, NOTICE_TEXT[notice.kind].def)}</strong>
          {notice.kind !== 'pending' && (
            <>
              {notice.reason && <p>{t('moderationReasonLabel', '理由')}: {notice.reason}</p>}
              <p>{t('moderationFixHint', '内容を修正して保存すると、再審査の対象になります。')}</p>
            </>
          )}
        </div>
      )}
      {expiry.state !== 'none' && (
        <div className="ad-card__expiry" data-expiry={expiry.state}>
          <span>{expiry.state === 'expired' ? t('listingExpired', '掲載期限切れ') : t('listingExpiresIn', 'あと{{count}}日で掲載終了', { count: expiry.days })}</span>
          {(expiry.state === 'expired' || expiry.state === 'soon') && (
            <button type="button" className="btn btn--secondary btn--small" data-action="renew" disabled={renewing} onClick={onRenew}>
              {renewing ? t('renewing', '更新中…') : t('renewListing', '掲載を更新')}
            </button>
          )}
        </div>
      )}
      <div className="ad-card__buttons">
        <button type="button" className="btn btn--secondary btn--small" data-action="edit" onClick={onEdit}>{t('feedEdit', '編集')}</button>
        <button type="button" className="btn btn--ghost btn--small" data-action="duplicate" onClick={onDuplicate}>{t('adDuplicate', '複製')}</button>
        <button type="button" className="btn btn--danger btn--small" data-action="trash" onClick={onTrash}>{t('adMoveToTrash', 'ゴミ箱へ移動')}</button>
      </div>
    </article>
  );
}
