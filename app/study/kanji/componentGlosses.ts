// Glosses of the 107 components the generated mnemonics name, in the seven interface languages.
const UI = ['ja', 'uz', 'en', 'ru', 'zh', 'vi', 'ne'] as const;

// component: ja | uz | en | ru | zh | vi | ne
const TABLE = `
一:いち|bir / chiziq|one|один|一|một|एक
丨:たてぼう|tik chiziq|line|вертикальная черта|竖|nét sổ|ठाडो रेखा
丶:てん|nuqta|dot|точка|点|chấm|थोप्लो
丿:はらいぼう|qiya chiziq|slash|откидная черта|撇|nét phẩy|तेर्सो धर्को
乙:おつ|ilmoq|hook|крюк|乙|móc|हुक
二:に|ikki|two|два|二|hai|दुई
亠:なべぶた|qopqoq|lid|крышка|盖|nắp|बिर्को
人:ひと|odam|person|человек|人|người|मान्छे
亻:にんべん|odam|person|человек|人|người|मान्छे
儿:ひとあし|oyoqlar|legs|ноги|儿|chân người|खुट्टा
入:いる|kirmoq|enter|входить|入|vào|पस्नु
八:はち|sakkiz|eight|восемь|八|tám|आठ
刀:かたな|qilich|sword|меч|刀|dao|तरवार
刂:りっとう|pichoq|knife|нож|刀|dao|चक्कु
力:ちから|kuch|power|сила|力|sức mạnh|बल
勹:つつみがまえ|o‘rash|wrap|обёртка|包|bao bọc|बेर्नु
十:じゅう|o‘n|ten|десять|十|mười|दस
卩:ふしづくり|muhr|seal|печать|印|con dấu|छाप
厂:がんだれ|qoya|cliff|утёс|厂|vách đá|भीर
又:また|yana / qo‘l|again / hand|снова / рука|又|lại / tay|फेरि / हात
口:くち|og‘iz|mouth|рот|口|miệng|मुख
囗:くにがまえ|o‘rab turgan chegara|enclosure|ограда|围|khung bao|घेरा
土:つち|tuproq|earth|земля|土|đất|माटो
士:さむらい|jangchi|samurai|воин|士|kẻ sĩ|योद्धा
夕:ゆうべ|kechqurun|evening|вечер|夕|buổi tối|साँझ
大:だい|katta|big|большой|大|lớn|ठूलो
女:おんな|ayol|woman|женщина|女|phụ nữ|महिला
子:こ|bola|child|ребёнок|子|con|बच्चा
宀:うかんむり|tom|roof|крыша|宝盖|mái nhà|छाना
寸:すん|o‘lchov|measure|мера|寸|tấc|नाप
小:しょう|kichik|small|маленький|小|nhỏ|सानो
尸:しかばね|tana|body|тело|尸|thân|शरीर
山:やま|tog‘|mountain|гора|山|núi|पहाड
川:かわ|daryo|river|река|川|sông|नदी
工:こう|ish / qurilish|craft|работа|工|công|काम
己:おのれ|o‘zi|self|сам|己|bản thân|आफू
巾:はば|mato|cloth|ткань|巾|khăn|कपडा
干:ほす|quritmoq|dry|сушить|干|phơi khô|सुकाउनु
广:まだれ|tomli bino|building|здание под навесом|广|mái hiên|भवन
弓:ゆみ|kamon|bow|лук|弓|cung|धनु
彳:ぎょうにんべん|qadam|step|шаг|彳|bước|पाइला
心:こころ|yurak|heart|сердце|心|tim|मन
忄:りっしんべん|yurak|heart|сердце|心|tim|मन
戈:ほこ|nayza|halberd|алебарда|戈|giáo|भाला
戸:と|eshik|door|дверь|户|cửa|ढोका
手:て|qo‘l|hand|рука|手|tay|हात
扌:てへん|qo‘l|hand|рука|手|tay|हात
攵:のぶん|urmoq|strike|удар|攵|đánh|प्रहार
文:ぶん|yozuv|writing|письмо|文|văn|लेख
斤:おの|bolta|axe|топор|斤|rìu|बञ्चरो
方:ほう|tomon|direction|направление|方|phương|दिशा
日:ひ|quyosh / kun|sun / day|солнце / день|日|mặt trời / ngày|सूर्य / दिन
月:つき|oy|moon|луна|月|mặt trăng|चन्द्रमा
木:き|daraxt|tree|дерево|木|cây|रूख
欠:あくび|esnamoq|yawn|зевать|欠|ngáp|हाई
止:とめる|to‘xtamoq|stop|остановиться|止|dừng|रोक्नु
歹:がつへん|o‘lim|death|смерть|歹|chết|मृत्यु
殳:るまた|urmoq|weapon|оружие|殳|binh khí|हतियार
水:みず|suv|water|вода|水|nước|पानी
氵:さんずい|suv|water|вода|水|nước|पानी
火:ひ|olov|fire|огонь|火|lửa|आगो
灬:れっか|olov|fire|огонь|火|lửa|आगो
牛:うし|sigir|cow|корова|牛|bò|गाई
犬:いぬ|it|dog|собака|犬|chó|कुकुर
玉:たま|qimmatbaho tosh|jewel|драгоценность|玉|ngọc|रत्न
田:た|dala|rice field|рисовое поле|田|ruộng|खेत
疒:やまいだれ|kasallik|sickness|болезнь|病|bệnh|रोग
白:しろ|oq|white|белый|白|trắng|सेतो
皿:さら|likopcha|dish|тарелка|皿|đĩa|थाल
目:め|ko‘z|eye|глаз|目|mắt|आँखा
矢:や|o‘q|arrow|стрела|矢|mũi tên|काँड
石:いし|tosh|stone|камень|石|đá|ढुङ्गा
示:しめす|ko‘rsatmoq / ilohiy|altar|алтарь|示|bàn thờ|वेदी
禾:のぎ|don|grain|зерно|禾|lúa|अन्न
穴:あな|teshik|hole|дыра|穴|lỗ|प्वाल
立:たつ|turmoq|stand|стоять|立|đứng|उभिनु
竹:たけ|bambuk|bamboo|бамбук|竹|tre|बाँस
米:こめ|guruch|rice|рис|米|gạo|चामल
糸:いと|ip|thread|нить|丝|sợi chỉ|धागो
罒:あみがしら|to‘r|net|сеть|网|lưới|जाल
羊:ひつじ|qo‘y|sheep|овца|羊|cừu|भेडा
羽:はね|qanot|feather|перо|羽|lông vũ|प्वाँख
耳:みみ|quloq|ear|ухо|耳|tai|कान
肉:にく|go‘sht|meat|мясо|肉|thịt|मासु
舟:ふね|qayiq|boat|лодка|舟|thuyền|डुङ्गा
艹:くさかんむり|o‘t|grass|трава|草|cỏ|घाँस
虫:むし|hasharot|insect|насекомое|虫|côn trùng|कीरा
衣:ころも|kiyim|clothing|одежда|衣|áo|लुगा
見:みる|ko‘rmoq|see|видеть|见|nhìn|हेर्नु
言:いう|so‘z|say|говорить|言|nói|भन्नु
貝:かい|chig‘anoq / pul|shell|раковина|贝|vỏ sò|सिपी
走:はしる|yugurmoq|run|бежать|走|chạy|दौडनु
足:あし|oyoq|foot|нога|足|chân|खुट्टा
車:くるま|arava / mashina|vehicle|повозка|车|xe|गाडी
辶:しんにょう|yo‘l|road|дорога|辶|bước đi|बाटो
酉:とり|ko‘za|wine jar|кувшин|酉|bình rượu|घैँटो
金:かね|metall / pul|metal / gold|металл / золото|金|kim loại|धातु
門:もん|darvoza|gate|ворота|门|cổng|ढोका
阝:こざとへん|tepalik / qishloq|hill / village|холм / селение|阜|gò / làng|पहाड / गाउँ
隹:ふるとり|qush|bird|птица|隹|chim|चरा
雨:あめ|yomg‘ir|rain|дождь|雨|mưa|वर्षा
頁:おおがい|bosh / sahifa|head / page|голова / страница|页|đầu / trang|टाउको
風:かぜ|shamol|wind|ветер|风|gió|हावा
食:たべる|ovqat|food|еда|食|ăn|खाना
馬:うま|ot|horse|лошадь|马|ngựa|घोडा
魚:さかな|baliq|fish|рыба|鱼|cá|माछा
鳥:とり|qush|bird|птица|鸟|chim|चरा
`;

export const COMPONENT_GLOSSES: Record<string, Record<string, string>> = {};
for (const line of TABLE.trim().split('\n')) {
  const [key, rest] = [line.slice(0, line.indexOf(':')), line.slice(line.indexOf(':') + 1)];
  const parts = rest.split('|');
  COMPONENT_GLOSSES[key] = Object.fromEntries(UI.map((lang, i) => [lang, parts[i]]));
}
