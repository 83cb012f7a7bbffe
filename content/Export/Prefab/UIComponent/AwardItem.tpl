{
  "name": "AwardItem",
  "root": {
    "components": [
      {
        "type": "Rect",
        "fields": {
          "minAnchor": [
            0.5,
            0.5
          ],
          "maxAnchor": [
            0.5,
            0.5
          ],
          "sizeDelta": [
            130,
            160
          ],
          "anchoredPos": [
            0,
            0
          ]
        }
      },
      {
        "type": "AwardItem",
        "fields": {}
      }
    ],
    "children": [
      {
        "name": "Slot",
        "components": [
          {
            "type": "Rect",
            "fields": {
              "minAnchor": [
                0.5,
                0.5
              ],
              "maxAnchor": [
                0.5,
                0.5
              ],
              "sizeDelta": [
                130,
                130
              ],
              "anchoredPos": [
                0,
                15
              ]
            }
          },
          {
            "type": "Image",
            "fields": {
              "sprite": "Texture/UI/icon_slot",
              "hitTarget": false
            }
          }
        ]
      },
      {
        "name": "Icon",
        "components": [
          {
            "type": "Rect",
            "fields": {
              "minAnchor": [
                0.5,
                0.5
              ],
              "maxAnchor": [
                0.5,
                0.5
              ],
              "sizeDelta": [
                100,
                100
              ],
              "anchoredPos": [
                0,
                15
              ]
            }
          },
          {
            "type": "Image",
            "fields": {
              "sprite": "Match3Submodule/Export/Texture/public/goods_coin",
              "hitTarget": false
            }
          }
        ]
      },
      {
        "name": "Text",
        "components": [
          {
            "type": "Rect",
            "fields": {
              "minAnchor": [
                0.5,
                0.5
              ],
              "maxAnchor": [
                0.5,
                0.5
              ],
              "sizeDelta": [
                130,
                40
              ],
              "anchoredPos": [
                0,
                -62
              ]
            }
          },
          {
            "type": "Label",
            "fields": {
              "text": "",
              "fontSize": 32,
              "alignment": 4,
              "color": [
                1,
                1,
                1,
                1
              ],
              "hitTarget": false
            }
          }
        ]
      }
    ]
  }
}
