{
  "name": "Cell",
  "root": {
    "components": [
      {
        "type": "SpriteRenderer",
        "fields": {
          "sprite": "Texture/Cell/cell_bg"
        }
      },
      {
        "type": "Skeleton",
        "fields": {
          "skins": [
            "1",
            "2",
            "3",
            "4",
            "5",
            "6",
            "7",
            "8",
            "9",
            "10",
            "11",
            "12",
            "13",
            "14",
            "15"
          ],
          "initialSkinName": "15"
        }
      },
      {
        "type": "SkeletonAnimInstance"
      }
    ]
  }
}
