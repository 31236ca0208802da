"""Texts of the store: its title, pages, cards, the purchase confirmation and the mail of bought goods."""

SHOP = {
    "Shop_UI_Title": ("상점", "Store", "ショップ", "商店", "Loja"),
    "Shop_UI_Tab_Package": ("패키지", "Packs", "パック", "禮包", "Pacotes"),
    "Shop_UI_Tab_Gem": ("보석", "Gems", "ジェム", "寶石", "Gemas"),
    "Shop_UI_Tab_Mileage": ("마일리지", "Mileage", "マイレージ", "里程", "Milhas"),
    "Shop_UI_Terms": ("이용 약관", "Terms", "利用規約", "使用條款", "Termos"),
    "Shop_UI_WatchAd": ("광고 보기", "Watch ad", "広告を見る", "觀看廣告", "Ver anúncio"),
    "Shop_UI_SoldOut": ("구매 완료", "Sold out", "売り切れ", "已售完", "Esgotado"),
    "Shop_UI_MyMileage": ("보유 마일리지", "Your mileage", "所持マイレージ", "持有里程", "Suas milhas"),
    "Mail_Content_ShopPurchase": ("상점에서 구매한 상품입니다.", "Your purchase from the store.", "ショップで購入した商品です。",
                                  "這是你在商店購買的商品。", "Sua compra na loja."),
}
