{
  "name": "wheelAwardItem",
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
            100,
            80
          ],
          "anchoredPos": [
            0,
            0
          ]
        }
      }
    ],
    "children": [
      {
        "name": "Icon",
        "components": [
          {
            "type": "Rect",
            "fields": {
              "minAnchor": [
                0.5,
                1
              ],
              "maxAnchor": [
                0.5,
                1
              ],
              "sizeDelta": [
                60,
                60
              ],
              "anchoredPos": [
                0,
                -36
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
                1
              ],
              "maxAnchor": [
                0.5,
                1
              ],
              "sizeDelta": [
                110,
                36
              ],
              "anchoredPos": [
                0,
                -66
              ]
            }
          },
          {
            "type": "Label",
            "fields": {
              "text": "",
              "fontSize": 28,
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
