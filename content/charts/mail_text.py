"""Texts of the mailbox."""

MAIL = {
    "Mail_UI_Title": ("우편함", "Mailbox", "メールボックス", "郵件箱", "Caixa de Correio"),
    "Mail_UI_Tab_Normal": ("우편", "Mail", "メール", "郵件", "Correio"),
    "Mail_UI_Tab_Shop": ("구매품", "Purchases", "購入品", "購買品", "Compras"),
    "Mail_UI_Recv": ("받기", "Claim", "受け取る", "領取", "Resgatar"),
    "Mail_UI_RecvAll": ("모두 받기", "Claim All", "すべて受け取る", "全部領取", "Resgatar Tudo"),
    "Mail_UI_Empty": ("받을 우편이 없습니다.", "No mail to claim.", "受け取るメールはありません。", "沒有可領取的郵件。",
                      "Nenhuma correspondência para resgatar."),
    "Mail_UI_Hint": ("받지 않은 우편은 기한이 지나면 사라집니다.", "Unclaimed mail is lost once it expires.",
                     "受け取らないメールは期限が過ぎると消えます。", "未領取的郵件過期後將會消失。",
                     "Correspondência não resgatada se perde ao expirar."),
}
