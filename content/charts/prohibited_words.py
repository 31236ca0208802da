"""Words no nickname may contain, matched in lower case anywhere in the name: common insults of the five
languages, and names that would pass for the game's staff or its system messages."""

INSULTS = {
    "en": ["fuck", "shit", "bitch", "bastard", "asshole", "dickhead", "wanker", "prick", "slut", "whore", "cunt",
           "motherf", "jackass", "douche"],
    "ko": ["씨발", "시발", "씨바", "개새끼", "개색기", "병신", "븅신", "좆", "지랄", "미친놈", "미친년", "개년", "썅", "엿먹어",
           "니미", "느금마", "꺼져"],
    "ja": ["くそったれ", "クソ野郎", "死ね", "しね", "殺すぞ", "ころす", "ばかやろう", "バカヤロウ", "あほんだら", "くたばれ",
           "ちんこ", "まんこ", "きちく"],
    "zhcht": ["幹你", "幹你娘", "靠北", "靠么", "王八蛋", "混蛋", "他媽的", "操你", "賤人", "婊子", "去死", "白癡", "雞掰",
              "屁眼"],
    "pt": ["porra", "caralho", "merda", "puta", "foda-se", "fodase", "cuzão", "arrombado", "babaca", "otário", "buceta",
           "piranha", "vagabunda", "desgraçado"],
}
RESERVED = ["admin", "administrator", "operator", "moderator", "gm", "system", "varnholt",
            "운영자", "관리자", "운영팀", "시스템", "지엠",
            "運営", "管理者", "運営チーム", "システム",
            "運營", "管理員", "系統", "官方",
            "administrador", "operador", "moderador", "sistema"]


def chart():
    words = []
    for group in INSULTS.values():
        words += group
    words += RESERVED
    seen, rows = set(), []
    for w in words:
        if w.lower() not in seen:
            seen.add(w.lower())
            rows.append({"ForbiddenWord": w})
    return rows
