// The bottom bar of the detail screen. Drivers and guests: apply (or its disabled states), share and
// call; a locked call explains itself for a moment. Companies and agencies: edit their own listing or
// pitch a candidate.
import { useEffect, useRef, useState } from 'react';
import { Lock, Pencil, Phone, Share2, UserPlus, Video } from 'lucide-react';
import { useT } from '../../i18n';
import type { CallRule } from './detailRules';

export const PHONE_NOTICE_MS = 3200;

export interface ActionBarProps {
  viewer: 'member' | 'guest' | 'company' | 'agency';
  own: boolean;
  acceptsPitches: boolean;
  applied: boolean;
  residenceBlocked: boolean;
  /** The listing is past its end date: nothing to apply to. */
  ended?: boolean;
  hasReward: boolean;
  call: CallRule;
  guestCall: boolean;
  meeting: boolean;
  onApply: () => void;
  onShare: () => void;
  onCall: (number: string) => void;
  onGuestCall: () => void;
  onEdit: () => void;
  onPitch: () => void;
  onMeeting: () => void;
}

export function ActionBar(props: ActionBarProps) {
  const { t } = useT();
  const [notice, setNotice] = useState(false);
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  useEffect(() => () => clearTimeout(timer.current), []);

  const showNotice = () => {
    setNotice(true);
    clearTimeout(timer.current);
    timer.current = setTimeout(() => setNotice(false), PHONE_NOTICE_MS);
  };

  if (props.viewer === 'company' || props.viewer === 'agency') {
    if (props.own) {
      return (
        <div className="jd-actions">
          <button type="button" className="feed-button primary" onClick={props.onEdit}>
            <Pencil size={14} aria-hidden="true" /> {props.viewer === 'agency' ? t('feedManageMandate', '受託内容を管理') : t('feedEdit', '編集する')}
          </button>
        </div>
      );
    }
    if (props.viewer === 'agency' && props.acceptsPitches) {
      return (
        <div className="jd-actions">
          <button type="button" className="feed-button primary" onClick={props.onPitch}>
            <UserPlus size={14} aria-hidden="true" /> {t('feedPitchCandidate', '候補者を推薦')}
          </button>
        </div>
      );
    }
    return null;
  }

  const hint = t('jdResidentsHint', '海外在住の方はこの求人に応募できません');
  let main;
  if (props.meeting) {
    main = (
      <button type="button" className="feed-button primary" onClick={props.onMeeting}>
        <Video size={14} aria-hidden="true" /> 🟢 Zelvo Meet
      </button>
    );
  } else if (props.applied) {
    main = <button type="button" className="feed-button" data-action="apply" disabled>{t('feedApplied', '応募済み')}</button>;
  } else if (props.ended) {
    main = <button type="button" className="feed-button" data-action="apply" data-ended="true" disabled>{t('jdApplyClosed', '受付終了')}</button>;
  } else if (props.residenceBlocked) {
    main = <button type="button" className="feed-button" data-action="apply" disabled title={hint}>{t('feedResidentsOnly', '日本在住者のみ')}</button>;
  } else {
    main = <button type="button" className="feed-button primary" data-action="apply" onClick={props.onApply}>{t('feedApply', '応募する')}</button>;
  }

  let callButton = null;
  if (props.viewer === 'guest') {
    if (props.guestCall) {
      callButton = (
        <button type="button" className="feed-button" data-action="call" onClick={props.onGuestCall}>
          <Phone size={14} aria-hidden="true" /> {t('feedCall', '電話する')}
        </button>
      );
    }
  } else if (props.call.shown) {
    callButton = props.call.allowed ? (
      <button type="button" className="feed-button" data-action="call" onClick={() => props.onCall(props.call.number)}>
        <Phone size={14} aria-hidden="true" /> {t('feedCall', '電話する')}
      </button>
    ) : (
      <button type="button" className="feed-button locked" data-action="call" data-locked="true" onClick={showNotice}>
        <Lock size={14} aria-hidden="true" /> {t('feedCall', '電話する')}
      </button>
    );
  }

  return (
    <div className="jd-actions">
      {notice && <p className="jd-phone-notice" role="status">{t('phoneHiddenNotice', '電話番号は面接確定後に公開されます')}</p>}
      {main}
      <button type="button" className="feed-button" data-action="share" onClick={props.onShare}>
        <Share2 size={14} aria-hidden="true" /> {props.hasReward ? t('jdShareReferral', 'シェア・社内紹介') : t('shoukai', '紹介する')}
      </button>
      {callButton}
    </div>
  );
}
